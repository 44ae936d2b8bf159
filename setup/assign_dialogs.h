// The two dialogs that give the game's actions keys and pad buttons of the player's choice.
#pragma once

#include <QComboBox>
#include <span>
#include <vector>

#include "core/data/save_data.h"
#include "setup/unit_dialog.h"

// A drop-down list for each action, whose entry 0 stands for the defaults. Only memory is changed here.
class AssignDialog : public UnitDialog {
public:
    void accept() override;

protected:
    AssignDialog(ControlId id, const QString& caption, QSize size_in_units, std::span<s32> choices,
                 QWidget* owner);

    // Adds the next action's list, with its label to the left of it.
    void add_list(const Control& list, const QStringList& entries);

    // Adds OK, with Reset and Cancel in a row below it.
    void add_buttons(QPoint ok_place);

    // Stores what the game is to look for when the entry is not the default one.
    virtual void assign(size_t action, int entry) = 0;

private:
    void reset();

    std::span<s32> choices_;
    std::vector<QComboBox*> lists_;
};

class KeyAssignDialog : public AssignDialog {
public:
    KeyAssignDialog(SaveData& record, QWidget* owner);

private:
    void assign(size_t action, int entry) override;

    SaveData& record_;
};

class ButtonAssignDialog : public AssignDialog {
public:
    ButtonAssignDialog(SaveData& record, QWidget* owner);

private:
    void assign(size_t action, int entry) override;

    SaveData& record_;
};
