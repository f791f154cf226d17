// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register's tables, made and upgraded by numbered steps: a database
// holds the number of the last step it has taken, and opening it takes the
// steps after that one, each in one transaction with the new number. A
// database whose number is higher than this program knows was made by a
// newer program: it is left as it is.

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace tarvex {

// SQLite on the bench itself, PostgreSQL on the shop's shared server.
enum class RegisterDialect { Local, Shared };

// The number of the last step this program knows.
int register_schema_version();

// Takes the steps `database` lacks; why not, as a sentence that names the
// database as `shown`, when it cannot or must not be upgraded.
std::optional<QString> bring_register_schema_up_to_date(QSqlDatabase& database, RegisterDialect dialect,
                                                        const QString& shown);

}  // namespace tarvex
