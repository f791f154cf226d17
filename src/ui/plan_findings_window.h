// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Check Plan": the findings of the plan checks as a list beside the main
// window, with the region profile they were checked against. It shows what
// it is given; the main window checks the plan and follows its changes.

#include <QDialog>
#include <QList>
#include <QString>

#include "plan/plan_checks.h"

class QComboBox;
class QLabel;
class QTreeWidget;

namespace tarvex {

class PlanFindingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlanFindingsWindow(QWidget* parent);

    // `profile_key` empty: the profile the region suggests, here `suggested`.
    void show_findings(const QList<PlanFinding>& findings, const QString& profile_key,
                       const RegionProfile& suggested);

    QTreeWidget* list() const { return list_; }
    QComboBox* profile_chooser() const { return profiles_; }

signals:
    // A finding was double-clicked (or Enter pressed on it): its channel, 1..25 (0: the settings).
    void channel_chosen(int channel);
    // Another profile was picked: its key, empty for the region's suggestion.
    void profile_chosen(const QString& key);

private:
    QComboBox* profiles_;
    QTreeWidget* list_;
    QLabel* summary_;
};

}  // namespace tarvex
