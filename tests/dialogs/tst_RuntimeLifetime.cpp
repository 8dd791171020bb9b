// The library's runtime object lives from the first call to the end of the
// application object, not from the library's loading to the process's end.

#include "dialogs/api/SkarbDlg.h"
#include "dialogs/frame/LibraryRuntime.h"

#include "DialogTestSupport.h"

#include <cstdio>

int main(int argc, char **argv)
{
    dlgtest::DataFolder data;
    if (dlg::LibraryRuntime::existing()) {
        std::fprintf(stderr, "FAIL: runtime made before the first call\n");
        return 1;
    }
    // Without an application object a call gives up quietly.
    ShowHelp("zu früh");
    if (ProgEndeDlg(0) != 0 || dlg::LibraryRuntime::existing()) {
        std::fprintf(stderr, "FAIL: a call without an application object\n");
        return 1;
    }
    {
        QApplication app(argc, argv);
        dlgtest::whenModal([](QDialog &dialog) { dialog.reject(); });
        ShowHelp(nullptr);
        if (!dlg::LibraryRuntime::existing()) {
            std::fprintf(stderr, "FAIL: no runtime after the first call\n");
            return 1;
        }
    }
    if (dlg::LibraryRuntime::existing()) {
        std::fprintf(stderr, "FAIL: runtime outlives the application object\n");
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
