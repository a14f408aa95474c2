#include "regional_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGlobal>

#include "application.h"
#include "calc/number_reading.h"

namespace rs {
namespace {

// How often the sources are read again where they cannot be watched.
constexpr int kPollMilliseconds = 1000;

}  // namespace

const QStringList& LocaleVariableNames() {
    static const QStringList names = {
        QStringLiteral("LANG"),         QStringLiteral("LANGUAGE"),       QStringLiteral("LC_ALL"),
        QStringLiteral("LC_CTYPE"),     QStringLiteral("LC_NUMERIC"),     QStringLiteral("LC_TIME"),
        QStringLiteral("LC_COLLATE"),   QStringLiteral("LC_MONETARY"),    QStringLiteral("LC_MESSAGES"),
        QStringLiteral("LC_PAPER"),     QStringLiteral("LC_NAME"),        QStringLiteral("LC_ADDRESS"),
        QStringLiteral("LC_TELEPHONE"), QStringLiteral("LC_MEASUREMENT"), QStringLiteral("LC_IDENTIFICATION"),
    };
    return names;
}

LocaleVariables ParseLocaleConfiguration(const QByteArray& text) {
    LocaleVariables variables;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith("export ")) line = line.mid(7).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        const QByteArray name = line.left(equals).trimmed();
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        if (!LocaleVariableNames().contains(QString::fromLatin1(name))) continue;
        variables[name.toStdString()] = value.toStdString();
    }
    return variables;
}

QStringList RegionalSettingsWatcher::DefaultSources() {
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return {configHome + QStringLiteral("/locale.conf"), QStringLiteral("/etc/locale.conf"),
            QStringLiteral("/etc/default/locale")};
}

RegionalSettingsWatcher::RegionalSettingsWatcher(QStringList sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
    // Qt's environment functions, not the C library's: only they take the
    // lock that makes Qt's own environment reads safe on other threads.
    for (const QString& name : LocaleVariableNames()) {
        const QByteArray variable = name.toLatin1();
        if (qEnvironmentVariableIsSet(variable.constData())) {
            startupVariables_[variable.toStdString()] = qgetenv(variable.constData()).toStdString();
        }
    }
    lastSeen_ = ConfiguredLocale();
    watch_ = os::OpenChangeWatch();
    if (watch_ != os::kNoChangeWatch) {
        notifier_ = new QSocketNotifier(watch_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { CallHandler([this] { TakeNotices(); }); });
    }
    WatchSources();
}

RegionalSettingsWatcher::~RegionalSettingsWatcher() {
    // The notifier goes before the descriptor it waits on.
    delete notifier_;
    os::CloseChangeWatch(watch_);
}

void RegionalSettingsWatcher::TakeNotices() {
    if (os::TakeChangeNotices(watch_)) Reread();
}

void RegionalSettingsWatcher::PollInstead() {
    if (poller_ != nullptr) return;
    poller_ = new QTimer(this);
    poller_->setInterval(kPollMilliseconds);
    connect(poller_, &QTimer::timeout, this, [this] { CallHandler([this] { Reread(); }); });
    poller_->start();
}

std::optional<LocaleVariables> RegionalSettingsWatcher::ConfiguredLocale() const {
    for (const QString& source : sources_) {
        QFile file(source);
        // Unbuffered: the file is read whole, and QFile's buffer would only
        // bring more of Qt's code into memory.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) continue;
        LocaleVariables variables = ParseLocaleConfiguration(file.readAll());
        if (!variables.empty()) return variables;
    }
    return std::nullopt;
}

void RegionalSettingsWatcher::Reread() {
    // A file replaced by renaming drops out of the watch; watch it again.
    WatchSources();
    std::optional<LocaleVariables> configured = ConfiguredLocale();
    if (configured == lastSeen_) return;
    lastSeen_ = configured;
    Apply(configured);
}

void RegionalSettingsWatcher::Apply(const std::optional<LocaleVariables>& configured) {
    const LocaleVariables& wanted = configured ? *configured : startupVariables_;
    for (const QString& name : LocaleVariableNames()) {
        const QByteArray variable = name.toLatin1();
        const auto found = wanted.find(variable.toStdString());
        if (found != wanted.end()) {
            qputenv(variable.constData(), QByteArray::fromStdString(found->second));
        } else {
            qunsetenv(variable.constData());
        }
    }
    LoadDecimalSeparator();
    Q_EMIT Applied();
}

void RegionalSettingsWatcher::WatchSources() {
    // Every source and its folder again: a file replaced by renaming is
    // another file, which drops out of the watch; watching a file that is
    // watched already changes nothing. Where the system gives no watch, or
    // refuses one (no watches left), the sources are polled instead.
    bool watched = watch_ != os::kNoChangeWatch;
    for (const QString& source : sources_) {
        if (QFileInfo::exists(source)) watched &= os::WatchFile(watch_, QFile::encodeName(source).constData());
        // The folder too, so that creating, renaming or deleting the file is
        // noticed; where it does not exist yet, its nearest existing parent.
        QString folder = QFileInfo(source).absolutePath();
        while (!QFileInfo::exists(folder) && folder != QLatin1String("/")) {
            folder = QFileInfo(folder).absolutePath();
        }
        watched &= os::WatchFolder(watch_, QFile::encodeName(folder).constData());
    }
    if (!watched) PollInstead();
}

}  // namespace rs
