// Following the user's regional settings while the program runs.
//
// On a Linux desktop the user's locale is the set of LANG / LC_* variables
// that the session gets from the locale configuration: the user's own
// $XDG_CONFIG_HOME/locale.conf (~/.config/locale.conf), or else the
// system's /etc/locale.conf or /etc/default/locale (the files that
// `localectl set-locale` and `update-locale` write). The watcher notices a
// change of these files with inotify (os::ChangeWatch, waited for in the
// event loop; where the system gives no watch, by reading them again every
// second), puts the configured variables into the process's
// environment, as a new session would get them, and reads the decimal
// separator again.
//
// Not QFileSystemWatcher: its code is far from the rest of what Qt runs at
// start-up, and mapping it (with the buffered reads of QFile) made up about
// a quarter of a megabyte of the window's start-up memory.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

#include "platform/linux/change_watch.h"

class QSocketNotifier;
class QTimer;

namespace rs {

// The locale variables of the environment, as name and value.
using LocaleVariables = std::map<std::string, std::string>;

// The names of all locale variables: LANG, LANGUAGE, LC_ALL and LC_*.
const QStringList& LocaleVariableNames();

// Reads a locale configuration in the shell-like "NAME=value" form of
// locale.conf and /etc/default/locale: blank lines and '#' comments are
// skipped, "export " in front of a name is allowed, a value may be quoted
// with ' or ". Only locale variables are kept.
LocaleVariables ParseLocaleConfiguration(const QByteArray& text);

class RegionalSettingsWatcher : public QObject {
    Q_OBJECT

public:
    // The configuration files in order of precedence: the first that
    // exists and names a locale variable is the user's locale.
    static QStringList DefaultSources();

    // Watches the given sources; the environment is left as it is until
    // one of them changes.
    explicit RegionalSettingsWatcher(QStringList sources = DefaultSources(), QObject* parent = nullptr);
    ~RegionalSettingsWatcher() override;

    // Reads the sources again and, when the configured locale differs from
    // the one seen last, applies it. Called on every change of the files.
    void Reread();

Q_SIGNALS:
    // The environment's locale variables were replaced and the decimal
    // separator was read again.
    void Applied();

private:
    std::optional<LocaleVariables> ConfiguredLocale() const;
    void Apply(const std::optional<LocaleVariables>& configured);
    void WatchSources();
    // Takes the watch's pending notices and, when there were any, rereads.
    void TakeNotices();
    // Rereads the sources every second from now on.
    void PollInstead();

    QStringList sources_;
    os::ChangeWatch watch_ = os::kNoChangeWatch;
    // Tells when the watch has notices; null without a watch.
    QSocketNotifier* notifier_ = nullptr;
    // Rereads where the sources cannot be watched; null while they are.
    QTimer* poller_ = nullptr;
    // The locale variables of the environment at start-up, restored when no
    // configuration names a locale any more.
    LocaleVariables startupVariables_;
    std::optional<LocaleVariables> lastSeen_;
};

}  // namespace rs
