// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/remembered_server.h"

#include <QSettings>

#include "register/register_location.h"

namespace tarvex {
namespace {

const QString kServerSetting = QStringLiteral("register/server");

QSettings window_settings()
{
    return QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex"));
}

}  // namespace

QString remembered_register_server()
{
    return window_settings().value(kServerSetting).toString();
}

bool remember_register_server(const QString& url)
{
    QSettings settings = window_settings();
    const SharedServerParse parse = parse_shared_server(url);
    if (url.trimmed().isEmpty() || !parse.server) {
        settings.setValue(kServerSetting, url.trimmed());
        return false;
    }
    settings.setValue(kServerSetting, server_url(*parse.server));
    return !parse.server->password.isEmpty();
}

}  // namespace tarvex
