// A dialog whose controls are placed in dialog units, which grow with the font until every text fits.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <vector>

#include "setup/control_ids.h"

struct Control {
    ControlId id = IDC_STATIC;
    const char* text = "";
    QRect place;  // dialog units
    bool hidden = false;
};

class UnitDialog : public QDialog {
protected:
    UnitDialog(ControlId id, const QString& caption, QSize size_in_units, QWidget* owner);

    // Tab visits the controls in the order in which they were added.
    template <class Widget>
    Widget* add(const Control& control) {
        auto* widget = new Widget(this);
        if constexpr (requires { widget->setText(control.text); }) widget->setText(control.text);
        if constexpr (requires { widget->setTitle(control.text); }) widget->setTitle(control.text);
        adopt(widget, control);
        return widget;
    }

    QPushButton* add_push_button(const Control& control);
    void add_ok(QPoint place);
    void add_cancel(QPoint place);

    // Call once, after the last control has been added.
    void lay_out();

private:
    struct Placement {
        QWidget* widget;
        Control control;
    };

    void adopt(QWidget* widget, const Control& control);
    QSizeF pixels_per_unit() const;

    QSize size_in_units_;
    std::vector<Placement> placements_;
};
