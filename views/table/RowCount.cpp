#include "views/table/RowCount.h"

namespace tableview {

QString rowCountText(int matching, int total)
{
    if (matching == -1 || matching == total)
        return QString::number(total);
    return QString::number(matching) + u'/' + QString::number(total);
}

bool isLargeResult(const QString &rowCountText)
{
    const qsizetype slash = rowCountText.indexOf(u'/');
    bool ok = false;
    const int rows = (slash < 0 ? rowCountText : rowCountText.left(slash)).trimmed().toInt(&ok);
    return ok && rows > kLargeResultRows;
}

} // namespace tableview
