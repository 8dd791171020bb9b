#pragma once

#include <QString>

namespace ui {

// The messages of the rich-text memos and their editor window, set for the
// whole program by its owner (the data module keeps the German texts). A
// question whose text is empty is not asked: the memo then keeps the changes.
struct RichEditTexts {
    QString changesWarning;       // cancelling the editor with changes: discard them?
    QString exitWarning;          // closing the editor with changes: save them?
    QString clearWarning;         // before the whole text is deleted
    QString spellCheckComplete;   // after the spell check went through the text
    QString spellCheckUnavailable; // the spell check cannot start

    static const RichEditTexts& current();
    static void setCurrent(const RichEditTexts& texts);
};

} // namespace ui
