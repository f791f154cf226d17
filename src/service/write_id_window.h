// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Write ID window: writes a 32-bit ID into radio after radio,
// counting the successes and stepping the ID on, and reads an ID back.

#include <QPalette>

#include <functional>

#include "ops/operation_record.h"
#include "ops/service_operations.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class Host;
class Link;

class WriteIdWindow : public ServiceWindow, public IdView {
    Q_OBJECT
public:
    // The window tells what its operations end with through `host`.
    WriteIdWindow(Link& link, Host& host, QWidget* parent = nullptr);

    // The window's load step: ID "0", success count "0".
    void load() override;
    bool operation_running() const { return running_ > 0; }
    // Where each write and read of an ID is recorded, asked at each click
    // (the register and the port as they stand then); empty: not recorded.
    void set_record_place(std::function<RecordPlace()> place) { record_place_ = std::move(place); }

    QString id_text() const override;
    void set_id_text(const QString& text) override;
    void set_id_colour(IdBoxColour colour) override;
    int success_count() const override;
    void set_success_count(int count) override;
    void set_write_enabled(bool enabled) override;
    void set_read_enabled(bool enabled) override;

protected:
    void retranslate() override;
    bool may_reload() const override { return running_ == 0; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write_clicked();   // "Write ID"
    void read_clicked();   // "Read ID"
    // The KeyPress filter of the ID box; true when the key is swallowed.
    bool id_box_key_press(QKeyEvent* event);

    // The record of a click's operation, begun now.
    std::shared_ptr<OperationRecord> begin_record(const QString& operation) const;

    Link& link_;
    Host& host_;
    std::function<RecordPlace()> record_place_;
    int running_ = 0;
    QPalette design_palette_;   // the ID box's colours before any outcome

    QGroupBox* id_group_;
    QLabel* id_label_;
    QLineEdit* id_box_;
    QLabel* success_label_;
    QLineEdit* success_box_;
    QPushButton* write_button_;
    QPushButton* read_button_;
};

}  // namespace tarvex
