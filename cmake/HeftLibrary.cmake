# heft_add_folder_library(<target> LIBS <targets...>)
#
# A library made of every source below the current folder. Folders grow file
# by file; the target appears once the folder holds code. Libraries named in
# LIBS that do not exist yet are skipped, so a folder may name its future
# neighbours.
function(heft_add_folder_library target)
    cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    # Programs of a folder live in its tools/ sub-folder and are built on their own.
    list(FILTER sources EXCLUDE REGEX "/tools/")
    if(NOT sources)
        return()
    endif()
    add_library(${target} STATIC ${sources})
    foreach(lib ${L_LIBS})
        if(TARGET ${lib} OR lib MATCHES "::")
            target_link_libraries(${target} PUBLIC ${lib})
        endif()
    endforeach()
endfunction()

# heft_add_test_folders(): adds every sub-folder of the current test folder that has a CMakeLists.txt.
function(heft_add_test_folders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
