#include "mainwin/find/FindPage.h"

bool IsTitlePage(Page page)
{
    return page == Page::Serien || page == Page::Hefte || page == Page::Geschichten;
}
