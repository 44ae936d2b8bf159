// The settings tool's main dialog. It edits the record in memory and writes the file on OK.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "core/data/save_data.h"
#include "setup/unit_dialog.h"

class SettingsDialog : public UnitDialog {
public:
    SettingsDialog(SaveData& record, std::filesystem::path path);

    void accept() override;

private:
    struct Option {
        Control control;
        bool checked;
        std::function<void()> choose;
    };

    Option option(const Control& control, s32& field, s32 value);
    void add_options(const char* title, QRect place, std::initializer_list<Option> options);
    void add_switch(const Control& control, s32& field, s32 off, s32 on);

    void add_picture_options();
    void add_speed_and_sound_options();
    void add_commands();

    SaveData& record_;
    std::filesystem::path path_;
};
