// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/stock_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvex {

// Describes the stock lists and finds their CSV files on disk. An entry from the table or
// find_stock_list goes to stock_list_path, which joins its name to the folder found by
// stock_list_folder. The table is built once, but the folder is searched for on every call.
const QList<StockList>& stock_lists()
{
    static const QList<StockList> lists = {
        {QStringLiteral("frs-gmrs"), QStringLiteral("FRS/GMRS (US), 22 channels"), QStringLiteral("us-gmrs-frs")},
        {QStringLiteral("pmr446"), QStringLiteral("PMR446 (EU), 16 channels"), QStringLiteral("eu-pmr446")},
        {QStringLiteral("china-public"), QStringLiteral("China public walkie-talkies, 20 channels"),
         QStringLiteral("china-public")},
        {QStringLiteral("uhf-cb-au-nz"), QStringLiteral("UHF CB (Australia, New Zealand), channels 1 to 25 of 80"),
         QStringLiteral("au-nz-uhf-cb")},
    };
    return lists;
}

std::optional<StockList> find_stock_list(const QString& name)
{
    for (const StockList& list : stock_lists()) {
        // Blanks around the name are ignored as well as case: " PMR446 " finds "pmr446".
        if (list.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return list;
    }
    return std::nullopt;
}

QString stock_list_folder()
{
    const QString programs = QCoreApplication::applicationDirPath();
    QStringList candidates = {programs + QStringLiteral("/lists"),
                              programs + QStringLiteral("/../share/tarvex/lists")};
    // Added last, so that a folder placed relative to the program wins over the system's data
    // folders.
    candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("tarvex/lists"),
                                            QStandardPaths::LocateDirectory);
    for (const QString& folder : candidates) {
        // The first existing folder is taken without a look at what it holds. cleanPath resolves
        // the "..", so "/usr/bin/../share/tarvex/lists" becomes "/usr/share/tarvex/lists".
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return QString();
}

QString stock_list_path(const StockList& list)
{
    const QString folder = stock_list_folder();
    // Without the check for an empty folder the path would become "/pmr446.csv", a file in the
    // root folder.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + list.name + QStringLiteral(".csv");
}

}  // namespace tarvex
