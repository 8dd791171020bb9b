#include "tests/support/TestDatabase.h"

#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

#include <QtTest>

namespace testsupport {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/heft-test-XXXXXX"))
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary folder");
}

fb::ConnectParams embeddedParams(const QString &path)
{
    fb::ConnectParams p;
    p.database = path;
    p.password = kEmbeddedPassword;
    return p;
}

fb::Attachment createEmbedded(const QString &path)
{
    return fb::Attachment::create(embeddedParams(path));
}

void exec(fb::Attachment &attachment, const QString &sql)
{
    fb::executeAutocommit(attachment, sql);
}

QVariantList column(const QString &path, const QString &sql)
{
    fb::Attachment att = fb::Attachment::attach(embeddedParams(path));
    fb::Transaction tr(att, fb::Transaction::ReadOnly);
    fb::Statement st(att, tr, sql);
    fb::ResultSet rs = st.openCursor();
    QVariantList out;
    while (rs.next())
        out.append(rs.value(0));
    return out;
}

std::optional<ServerSettings> testServer()
{
    const QString host = qEnvironmentVariable("HEFT_TEST_SERVER");
    if (host.isEmpty())
        return std::nullopt;
    ServerSettings s;
    s.host = host;
    s.password = qEnvironmentVariable("HEFT_TEST_SERVER_PASSWORD");
    s.folder = qEnvironmentVariable("HEFT_TEST_SERVER_DIR", QStringLiteral("/tmp"));
    return s;
}

} // namespace testsupport
