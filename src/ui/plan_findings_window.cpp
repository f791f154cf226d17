#include "ui/plan_findings_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvex {
namespace {

constexpr int kChannelRole = Qt::UserRole;

}  // namespace

PlanFindingsWindow::PlanFindingsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckPlan"));
    setWindowTitle(QStringLiteral("Check Plan"));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    profiles_ = new QComboBox(this);
    profiles_->setObjectName(QStringLiteral("profile_chooser"));
    profiles_->setAccessibleName(QStringLiteral("Region profile"));
    profiles_->addItem(QString(), QString());   // the region's suggestion, named in show_findings
    for (const RegionProfile& profile : region_profiles())
        profiles_->addItem(QLatin1String(profile.name), QLatin1String(profile.key));
    form->addRow(QStringLiteral("Region profile:"), profiles_);
    layout->addLayout(form);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("findings_list"));
    list_->setAccessibleName(QStringLiteral("Findings"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Channel"), QStringLiteral("Level"), QStringLiteral("Finding")});
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("findings_summary"));
    layout->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    // A double-click, or Enter on the keyboard.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit channel_chosen(item->data(0, kChannelRole).toInt()); });
    connect(profiles_, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit profile_chosen(profiles_->itemData(index).toString()); });
    resize(720, 360);
}

void PlanFindingsWindow::show_findings(const QList<PlanFinding>& findings, const QString& profile_key,
                                       const RegionProfile& suggested)
{
    {
        const QSignalBlocker quiet(profiles_);
        profiles_->setItemText(0, QStringLiteral("As the region suggests (%1)").arg(QLatin1String(suggested.name)));
        profiles_->setCurrentIndex(std::max(0, profiles_->findData(profile_key)));
    }
    list_->clear();
    for (const PlanFinding& finding : findings) {
        auto* item = new QTreeWidgetItem(list_, {finding.channel == 0 ? QStringLiteral("settings")
                                                                      : QStringLiteral("ch %1").arg(finding.channel),
                                                 finding_level_name(finding.level), finding.text});
        item->setData(0, kChannelRole, finding.channel);
        item->setToolTip(2, finding.text);
    }
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    summary_->setText(findings_summary(count_findings(findings)));
}

}  // namespace tarvex
