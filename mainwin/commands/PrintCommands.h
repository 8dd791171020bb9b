#pragma once

#include "mainwin/commands/CommandContext.h"

#include <functional>
#include <memory>

enum class Page;

namespace report {
class Report;
}

// The list prints and the detail reports: each makes its page current, asks
// the print options and shows its report's preview, holding the page
// table's controls still while the report lives.
class TPrintCommands
{
public:
    explicit TPrintCommands(const CommandContext &context) : m_ctx(context) {}

    // The list report of a page's table.
    void PrintList(Page page);

    // The six detail reports, one per page but the issues' gallery.
    enum class Detail { Serien, Hefte, Geschichten, Kuenstler, Helden, Zubehoer };
    void PrintDetail(Detail detail);
    // The covers of the issues, five to a row.
    void PrintCoverGallery();

    // The page a detail report prints, and the print options' title before it.
    static Page DetailPage(Detail detail);
    static QString DetailCaption(Detail detail);

private:
    CommandContext m_ctx;
};
