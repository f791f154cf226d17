// SPDX-License-Identifier: GPL-3.0-or-later
// The register's record of each of the window's operations on a radio, and
// the radio ID panel that names the radio the last check or backup read.

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include "file/channel_file.h"
#include "file/file_digest.h"
#include "link/port_map.h"
#include "ops/radio_check.h"
#include "ops/radio_id_request.h"
#include "ui/main_window.h"
#include "ui/port_menu.h"
#include "languages/translated_texts.h"

#ifdef TARVEX_HAS_REGISTER
#include "register/radio_register.h"
#include "register/remembered_server.h"
#endif

namespace tarvex {

RecordKeeper* MainWindow::records()
{
#ifdef TARVEX_HAS_REGISTER
    if (!register_) {
        register_ = std::make_unique<RadioRegister>(RegisterSettings{.shared_url = remembered_register_server()});
        // Each trouble once, where the operations' words go; programming goes on.
        connect(register_.get(), &RadioRegister::notice, this, [this](const QString& sentence) {
            if (!shutting_down_)
                show_status(sentence);
        });
        for (const QString& sentence : register_->notices())
            show_status(sentence);
    }
    return register_.get();
#else
    return nullptr;
#endif
}

RecordPlace MainWindow::record_place()
{
    const int port = std::max(1, port_menu_->com_port());
    return {records(), QStringLiteral("COM%1").arg(port), device_for_port(port)};
}

void MainWindow::begin_record(const QString& operation)
{
    record_ = OperationRecord(record_place(), operation);
}

// The plan as the record names it: the window's file (or the radio it was
// read from) and the SHA-256 of the plan as a save would write it, which is
// what went to the radio or came from it.
void MainWindow::set_record_plan(const ChannelPlan& plan)
{
    record_.set_plan({plan_name_, sha256_hex(channel_file_bytes(plan))});
}

void MainWindow::build_radio_id_panel()
{
    radio_id_panel_ = new QLabel(statusBar());
    radio_id_panel_->setObjectName(QStringLiteral("RadioIdPanel"));
    radio_id_panel_->hide();
    // After the findings, before the date.
    statusBar()->insertPermanentWidget(2, radio_id_panel_);
    texts_->keep([this] {
        radio_id_panel_->setAccessibleName(tr("Radio ID of the last radio read"));
        radio_id_panel_->setText(radio_id_ ? tr("Radio ID: %1").arg(*radio_id_) : tr("Radio ID: none"));
    });
}

void MainWindow::show_radio_id(const std::optional<quint32>& id)
{
    if (!radio_id_panel_)
        build_radio_id_panel();
    radio_id_ = id;
    radio_id_panel_->setText(id ? tr("Radio ID: %1").arg(*id) : tr("Radio ID: none"));
    radio_id_panel_->show();
}

QString MainWindow::radio_id_text() const
{
    return radio_id_panel_ && radio_id_panel_->isVisibleTo(this) ? radio_id_panel_->text() : QString();
}

}  // namespace tarvex
