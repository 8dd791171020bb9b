#include "platform/widgets/dbcontrols/RichEditTexts.h"

namespace ui {

namespace {
RichEditTexts& texts()
{
    static RichEditTexts current;
    return current;
}
} // namespace

const RichEditTexts& RichEditTexts::current()
{
    return texts();
}

void RichEditTexts::setCurrent(const RichEditTexts& value)
{
    texts() = value;
}

} // namespace ui
