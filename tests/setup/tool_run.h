// One visit to the settings tool, driven by mouse and keys, and its file seen as plain 32-bit words.
#pragma once

#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QtEndian>
#include <map>
#include <memory>
#include <stdexcept>

#include "setup/settings_dialog.h"
#include "setup/settings_record.h"
#include "tests/support/scratch_folder.h"

// Byte offset to value. The words that are not named are 0.
using Words = std::map<int, u32>;

inline QByteArray file_image(const Words& words, const Words& changes = {}) {
    QByteArray image(308, 0);
    for (const Words& layer : {words, changes}) {
        for (const auto& [offset, value] : layer) qToLittleEndian(value, image.data() + offset);
    }
    return image;
}

class ToolRun {
public:
    // With a null image there is no file to begin with.
    explicit ToolRun(const QByteArray& image = {}) {
        if (!image.isNull()) set_file_contents(path, image.toStdString());
        if (const std::error_code cause = load_settings(path, record_)) throw std::system_error(cause);
        dialog = std::make_unique<SettingsDialog>(record_, path);
        dialog->show();
    }

    QByteArray file() const { return QByteArray::fromStdString(file_contents(path)); }

    // The dialog or box that has the player's attention.
    QWidget* front() const {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : dialog.get();
    }

    template <class Widget = QAbstractButton>
    Widget* control(ControlId id) const {
        auto* found = front()->findChild<Widget*>(QString::number(id), Qt::FindDirectChildrenOnly);
        if (!found) throw std::out_of_range("no control " + std::to_string(id));
        return found;
    }

    void click(std::initializer_list<ControlId> ids) const {
        for (const ControlId id : ids) {
            QWidget* button = control(id);
            QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
        }
    }

    // As Tab would give it, in the window that has the player's attention.
    void focus(ControlId id) const {
        front()->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == front(); }))
            throw std::runtime_error("the window does not come to the front");
        control<QWidget>(id)->setFocus(Qt::TabFocusReason);
    }

    void press(Qt::Key key) const {
        QWidget* focused = front()->focusWidget();
        QTest::keyClick(focused ? focused : front(), key);
    }

    void choose(ControlId list, const char* entry) const { control<QComboBox>(list)->setCurrentText(entry); }
    QString shown(ControlId list) const { return control<QComboBox>(list)->currentText(); }

    QString message() const {
        const auto* box = qobject_cast<QMessageBox*>(front());
        return box ? box->text() : QString();
    }

    QList<int> checked() const {
        QList<int> ids;
        for (const auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isChecked()) ids.append(button->objectName().toInt());
        }
        return ids;
    }

private:
    ScratchFolder folder_;
    SaveData record_;

public:
    const std::filesystem::path path = save_file_path(folder_.path());
    std::unique_ptr<SettingsDialog> dialog;
};
