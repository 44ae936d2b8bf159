// The settings tool's message boxes. Each also goes to stderr, and deletes itself when it is closed.
#include "setup/messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

// Builds message boxes and shows them with open(), which returns at once instead of waiting for an
// answer. That is why ask() takes a callback, and why report_file_failure() returns its box, so
// that a caller can wait on it. The pointer is no good once the box has closed.
QMessageBox* make_box(QMessageBox::Icon icon, const QString& text, QWidget* owner) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    auto* box = new QMessageBox(icon, TOOL_TITLE, text, QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // a path is no markup
    box->setDefaultButton(QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

}  // namespace

void ask(const QString& question, QWidget* owner, const std::function<void()>& on_ok) {
    QMessageBox* box = make_box(QMessageBox::NoIcon, question, owner);
    box->addButton(QMessageBox::Cancel)->setText("ｷｬﾝｾﾙ");
    // The owner must not be null: it is the connection's context. Cancel runs nothing.
    QObject::connect(box->button(QMessageBox::Ok), &QAbstractButton::clicked, owner, on_ok);
    box->open();
}

QDialog* report_file_failure(FileAccess access, const std::filesystem::path& path, std::error_code cause,
                             QWidget* owner) {
    const bool reading = access == FileAccess::READ;
    // Filling both places in one call leaves a "%2" within the path alone.
    const QString text = QString(reading ? "設定ファイルを読み込めません。\nCannot read %1: %2"
                                         : "設定ファイルに書き込めません。\nCannot write %1: %2")
                             .arg(QString::fromStdString(path), QString::fromStdString(cause.message()));
    QMessageBox* box = make_box(QMessageBox::Critical, text, owner);
    box->open();
    return box;
}
