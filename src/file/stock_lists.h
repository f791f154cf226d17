// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock channel lists that come with the program: CSV files in the
// layout import_csv reads, one per service, each filling a plan through the
// ordinary import. They live in a folder "lists" beside the programs (the
// Windows zip, the build tree) or in share/tarvex/lists of the installation.

#include <QList>
#include <QString>

#include <optional>

namespace tarvex {

struct StockList {
    QString name;          // "pmr446": what the tool takes, and the file's name without ".csv"
    QString title;         // "PMR446 (EU), 16 channels"
    QString profile_key;   // the region profile the list is checked against
};

// Every list the program knows, in the order they are offered.
const QList<StockList>& stock_lists();
// By name (either case); nothing for a name no list has.
std::optional<StockList> find_stock_list(const QString& name);
// The folder that holds the lists: the first of "lists" beside the program,
// share/tarvex/lists above it, and share/tarvex/lists of the system's data
// folders that exists; empty when none does.
QString stock_list_folder();
// The file of a list in that folder (it may be missing: empty folder, empty path).
QString stock_list_path(const StockList& list);

}  // namespace tarvex
