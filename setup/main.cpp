// The settings tool: edits the game's settings file, which lies beside it.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/program_folder.h"
#include "setup/messages.h"
#include "setup/settings_dialog.h"
#include "setup/settings_record.h"
#include "setup/theme.h"

namespace {

// Qt would abort and dump core when it finds no display.
void log_and_exit_if_fatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

bool has_display() { return QApplication::platformName() != "offscreen"; }

}  // namespace

int main(int, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a message to an error output that nobody reads fails, and no more
    qInstallMessageHandler(log_and_exit_if_fatal);
    int argc = 1;  // the tool has no command line, not even Qt's
    QApplication application(argc, argv);
    QApplication::setApplicationName(TOOL_TITLE);
    apply_theme();

    const std::filesystem::path folder = platform::program_folder();
    if (folder.empty()) qFatal("Cannot find the folder that the settings tool lies in.");

    const std::filesystem::path path = save_file_path(folder);
    if (const std::error_code cause = load_settings(path, save_data)) {
        QDialog* report = report_file_failure(FileAccess::READ, path, cause, nullptr);
        if (has_display()) {
            report->exec();
        } else {
            delete report;
        }
        return EXIT_FAILURE;
    }

    SettingsDialog(save_data, path).exec();
    return EXIT_SUCCESS;
}
