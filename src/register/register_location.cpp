// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/register_location.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace tarvex {
namespace {

// Turns a shared server's URL into a SharedServer and back into text. parse_shared_server splits
// the raw URL with one pattern and percent-decodes the parts only afterwards, so an encoded "@" or
// "&" does not split anything. Settings in the query replace what stood before them, which is why
// the port is checked last. shown_server builds the text without the password, and server_url adds
// the further settings to that.
QString decoded(const QString& part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// The libpq settings the query part may carry beside host, port, dbname,
// user and password; any other is refused rather than quietly dropped.
const QStringList kPassedSettings{
    QStringLiteral("sslmode"),      QStringLiteral("sslrootcert"), QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),       QStringLiteral("connect_timeout"), QStringLiteral("application_name"),
    QStringLiteral("target_session_attrs"), QStringLiteral("passfile"), QStringLiteral("service"),
};

}  // namespace

QString default_register_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Tarvex/register.sqlite");
}

SharedServerParse parse_shared_server(const QString& url)
{
    // The groups are 1 user, 2 password, 3 host, 4 port, 5 database and 6 query. One that is
    // missing reads as an empty string.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^postgres(?:ql)?://(?:([^:@/?]*)(?::([^@/?]*))?@)?(\[[^\]]*\]|[^:/?]*)(?::(\d*))?(?:/([^?]*))?(?:\?(.*))?$)"));
    const QRegularExpressionMatch match = pattern.match(url.trimmed());
    if (!match.hasMatch()) {
        return {std::nullopt, QStringLiteral("The register server must be named as postgresql://[USER@]HOST[:PORT]/DATABASE;"
                                             " that is not such a URL.")};
    }
    SharedServer server;
    server.user = decoded(match.captured(1));
    server.password = decoded(match.captured(2));
    server.host = decoded(match.captured(3));
    // An IPv6 address is kept without its brackets, [::1] as ::1; shown_server puts them back.
    if (server.host.startsWith(u'[') && server.host.endsWith(u']'))
        server.host = server.host.mid(1, server.host.size() - 2);
    if (!match.captured(4).isEmpty())
        server.port = match.captured(4).toInt();
    server.database = decoded(match.captured(5));
    QStringList options;
    const QString query = match.captured(6);
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        // Without "=" the index is -1 and left(-1) gives the whole text, so a bare name becomes a
        // key with an empty value.
        const qsizetype equals = pair.indexOf(u'=');
        const QString key = decoded(pair.left(equals));
        const QString value = equals < 0 ? QString() : decoded(pair.mid(equals + 1));
        if (key == QLatin1String("host"))
            server.host = value;
        else if (key == QLatin1String("port"))
            server.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            server.database = value;
        else if (key == QLatin1String("user"))
            server.user = value;
        else if (key == QLatin1String("password"))
            server.password = value;
        else if (kPassedSettings.contains(key) && !value.contains(u';'))
            options.append(key + u'=' + value);
        else
            return {std::nullopt, QStringLiteral("The register server's URL has a setting \"%1\" that is not known.").arg(key)};
    }
    // toInt gives 0 for text that is no number or too large for an int, so such a port is refused
    // here as well. The -1 of a URL without a port passes.
    if (server.port == 0 || server.port > 65535)
        return {std::nullopt, QStringLiteral("The register server's port must be a number from 1 to 65535.")};
    // The ";" separates settings here, so a value that holds one is refused above: it would read
    // as a further setting.
    server.options = options.join(u';');
    return {server, QString()};
}

QString shown_server(const SharedServer& server)
{
    QString shown = QStringLiteral("postgresql://");
    if (!server.user.isEmpty())
        shown += server.user + u'@';
    // A socket folder begins with "/" and would read as the path in the host's place, so it goes
    // into the query: /tarvex?host=/run/postgresql.
    const bool socket = server.host.startsWith(u'/');
    if (!socket)
        shown += server.host.contains(u':') ? u'[' + server.host + u']' : server.host;
    if (server.port > 0)
        shown += u':' + QString::number(server.port);
    shown += u'/' + server.database;
    if (socket)
        shown += QStringLiteral("?host=") + server.host;
    return shown;
}

QString server_url(const SharedServer& server)
{
    QString url = shown_server(server);
    if (!server.options.isEmpty()) {
        // A socket's text already has its "?host=", so there the settings follow after "&".
        url += url.contains(u'?') ? u'&' : u'?';
        url += QString(server.options).replace(u';', u'&');
    }
    return url;
}

}  // namespace tarvex
