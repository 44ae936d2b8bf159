// A dialog whose controls are placed in dialog units, which grow with the font until every text fits.
#include "setup/unit_dialog.h"

#include <cmath>

namespace {

constexpr QSize PUSH_BUTTON_SIZE(50, 14);
constexpr QSizeF SMALLEST_UNIT(1.0 / 5.5, 1.0 / 6.5);  // of the font's size

// Rounds the size upward, so that no text loses its last pixel.
QRect to_pixels(QRect place, QSizeF unit) {
    return {qRound(place.x() * unit.width()), qRound(place.y() * unit.height()),
            static_cast<int>(std::ceil(place.width() * unit.width())),
            static_cast<int>(std::ceil(place.height() * unit.height()))};
}

}  // namespace

UnitDialog::UnitDialog(ControlId id, const QString& caption, QSize size_in_units, QWidget* owner)
    : QDialog(owner), size_in_units_(size_in_units) {
    setObjectName(QString::number(id));
    setWindowTitle(caption);
}

QPushButton* UnitDialog::add_push_button(const Control& control) {
    auto* button = add<QPushButton>(control);
    button->setAutoDefault(true);  // while it has the focus Enter presses it; elsewhere Enter is OK
    return button;
}

void UnitDialog::add_ok(QPoint place) {
    auto* ok = add<QPushButton>({IDOK, "OK", {place, PUSH_BUTTON_SIZE}});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// While it has the focus it takes Enter, which must not save behind the player's back.
void UnitDialog::add_cancel(QPoint place) {
    auto* cancel = add<QPushButton>({IDCANCEL, "ｷｬﾝｾﾙ", {place, PUSH_BUTTON_SIZE}});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void UnitDialog::lay_out() {
    const QSizeF unit = pixels_per_unit();
    for (const auto& [widget, control] : placements_) widget->setGeometry(to_pixels(control.place, unit));
    setFixedSize(to_pixels({QPoint(), size_in_units_}, unit).size());
}

void UnitDialog::adopt(QWidget* widget, const Control& control) {
    widget->setObjectName(QString::number(control.id));
    if (control.hidden) {
        widget->hide();
        widget->setEnabled(false);
    }
    placements_.push_back({widget, control});
}

QSizeF UnitDialog::pixels_per_unit() const {
    QSizeF unit = SMALLEST_UNIT * fontInfo().pixelSize();
    for (const auto& [widget, control] : placements_) {
        if (control.hidden) continue;
        widget->ensurePolished();
        const QSizeF needed = widget->sizeHint().expandedTo(widget->minimumSizeHint());
        unit = unit.expandedTo(
            {needed.width() / control.place.width(), needed.height() / control.place.height()});
    }
    return unit;
}
