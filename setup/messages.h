// The settings tool's message boxes. Each also goes to stderr, and deletes itself when it is closed.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <system_error>

inline constexpr char TOOL_TITLE[] = "Corvanth SETUP";

enum class FileAccess { READ, WRITE };

// Opens a box with OK and Cancel.
void ask(const QString& question, QWidget* owner, const std::function<void()>& on_ok);

QDialog* report_file_failure(FileAccess access, const std::filesystem::path& path, std::error_code cause,
                             QWidget* owner);
