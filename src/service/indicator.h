// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A filled circle, the charging indicator of the test window (Shape1).

#include <QColor>
#include <QWidget>

namespace tarvex {

class Indicator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fill_colour WRITE set_fill_colour)
public:
    explicit Indicator(const QColor& colour, QWidget* parent = nullptr);

    QColor fill_colour() const { return m_colour; }
    void set_fill_colour(const QColor& colour);

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

}  // namespace tarvex
