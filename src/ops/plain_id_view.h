// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Write ID window's boxes without a window: the ID to write (or the ID
// read) and the count of radios written, for the console and a radio of a
// fleet. Colours and buttons have nothing to show there.

#include <QString>

#include "ops/service_operations.h"

namespace tarvex {

class PlainIdView : public IdView {
public:
    explicit PlainIdView(QString id = {}) : m_id(std::move(id)) {}

    QString id_text() const override { return m_id; }
    void set_id_text(const QString& text) override { m_id = text; }
    void set_id_colour(IdBoxColour) override {}
    int success_count() const override { return m_count; }
    void set_success_count(int count) override { m_count = count; }
    void set_write_enabled(bool) override {}
    void set_read_enabled(bool) override {}

private:
    QString m_id;
    int m_count = 0;
};

}  // namespace tarvex
