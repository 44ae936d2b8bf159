// The settings tool's font and colours.
#include "setup/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace {

// Sets the style, palette, font and style sheet for the whole application in one call. The style
// sheet adds what the palette cannot tell apart, such as the heading and the inner groups, which
// it finds by properties that the main dialog sets.
constexpr int FONT_POINTS = 9;
constexpr QColor WINDOW_COLOUR(0xEE, 0xF1, 0xF6);
constexpr QColor BUTTON_COLOUR(0xF4, 0xF6, 0xFA);
constexpr QColor ACCENT_COLOUR(0x2B, 0x5C, 0xAB);

// A group's title sits on its frame, because the controls begin right below it.
constexpr char STYLE_SHEET[] = R"(
    QDialog { border: 1px solid #8f9db5; }
    QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
    QLabel[heading="true"] { color: #1d3f78; font-weight: bold; }
    QGroupBox { border: 1px solid #b4bfd1; border-radius: 5px; margin-top: 0.5em; }
    QGroupBox[inner="true"] { border-color: #cbd3e1; background: #f7f9fc; }
    QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 3px; color: #1d3f78; }
    QPushButton { padding: 3px 6px; }
    QMessageBox QPushButton { min-width: 5em; padding: 5px 6px; }
    QComboBox { combobox-popup: 0; }
)";

}  // namespace

void apply_theme() {
    QApplication::setStyle("Fusion");

    // Qt works out the other shades from these two colours.
    QPalette palette(BUTTON_COLOUR, WINDOW_COLOUR);
    palette.setColor(QPalette::Highlight, ACCENT_COLOUR);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);

    // Qt takes the second family where the first is missing. Dialog units are measured from this
    // font, so its size also sets that of the dialogs.
    QApplication::setFont(QFont(QStringList{"ＭＳ Ｐゴシック", "IPAPGothic"}, FONT_POINTS));
    qApp->setStyleSheet(STYLE_SHEET);
}
