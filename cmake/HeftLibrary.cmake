# heft_autogen_follows_headers(<target> <files...>)
#
# The automatic moc of a target reruns only when a header it already knows
# changes, so a header that a merge adds to a globbed target would never be
# moc'ed in an existing build folder. When the target's header list differs
# from the last configure, its moc timestamp is removed and moc runs again.
function(heft_autogen_follows_headers target)
    set(headers ${ARGN})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    list(SORT headers)
    string(SHA1 digest "${headers}")
    if(DEFINED HEFT_AUTOGEN_HEADERS_${target} AND NOT HEFT_AUTOGEN_HEADERS_${target} STREQUAL digest)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    set(HEFT_AUTOGEN_HEADERS_${target} ${digest} CACHE INTERNAL "")
endfunction()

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
    heft_autogen_follows_headers(${target} ${sources})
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
