#include "sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

#include "shell/wave_file.h"

namespace duo {

namespace {

// Qt's PulseAudio stream (Qt 6.4) starts playing only once about 0.2 s of
// sound is buffered, and when a sound ends it drops whatever is still
// buffered. A click or a beep shorter than that is never heard at all, and
// every sound loses its last moments. Each file is therefore played from a
// copy with this much silence after it.
constexpr double padding_seconds = 0.5;

const QString beep_file = QStringLiteral("beep.wav");

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path working_dir, QString copies_dir)
    : working_dir_(std::move(working_dir)), copies_dir_(std::move(copies_dir)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (copies_dir_.isEmpty()) {
        own_copies_dir_ = std::make_unique<QTemporaryDir>();
        if (own_copies_dir_->isValid()) copies_dir_ = own_copies_dir_->path();
    }
    // The first effect opens the audio output; loading the beep now also
    // means the first beep is not late.
    beep_ = effect_for(QStringLiteral(":/media/") + beep_file);
}

QString SoundPlayer::locate(const QString& name) const {
    // Only a plain file name is looked up, never a path elsewhere.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QFileInfo own(QString::fromStdString((working_dir_ / name.toStdString()).string()));
    if (own.isFile()) return own.absoluteFilePath();
    const QString bundled = QStringLiteral(":/media/") + name;
    return QFile::exists(bundled) ? bundled : QString();
}

QSoundEffect* SoundPlayer::effect_for(const QString& path) {
    if (path.isEmpty()) return nullptr;
    if (auto found = effects_.find(path); found != effects_.end()) return found->second.get();

    QSoundEffect* effect = nullptr;
    // Any file may lie under a sound's name: only a wave file of a sane
    // size whose header checks out is played.
    QFile original(path);
    std::string padded;
    if (original.open(QIODevice::ReadOnly) && original.size() <= qint64(wave::max_file_bytes)) {
        const QByteArray bytes = original.read(qint64(wave::max_file_bytes) + 1);
        padded = wave::with_trailing_silence(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                             padding_seconds);
    }
    if (!padded.empty() && !copies_dir_.isEmpty()) {
        QFile copy(copies_dir_ + QStringLiteral("/%1.wav").arg(effects_.size()));
        if (copy.open(QIODevice::WriteOnly) && copy.write(padded.data(), qint64(padded.size())) == qint64(padded.size())) {
            copy.close();
            auto made = std::make_unique<QSoundEffect>();
            made->setSource(QUrl::fromLocalFile(copy.fileName()));  // loads in the background
            effect = made.get();
            effects_.emplace(path, std::move(made));
            return effect;
        }
    }
    effects_.emplace(path, nullptr);  // not a wave file we can play: stay silent, and do not retry
    return nullptr;
}

void SoundPlayer::play_wave(std::string_view file) {
    prepare();
    QSoundEffect* effect = effect_for(locate(QString::fromUtf8(file.data(), qsizetype(file.size()))));
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    if (!effect || effect->status() == QSoundEffect::Error) return;
    if (effect->isPlaying()) effect->stop();
    effect->play();  // if the file is still loading, it starts once loaded
}

void SoundPlayer::beep() {
    prepare();
    if (!beep_ || beep_->status() == QSoundEffect::Error) return;
    if (beep_->isPlaying()) beep_->stop();
    beep_->play();
}

}  // namespace duo

// The entry of the sound library, which the game loads on its first sound.
// The padded copies go to `copies_dir`, which the caller removes.
extern "C" Q_DECL_EXPORT duo::SoundService* duo_create_sound_player(const char* working_dir, const char* copies_dir) {
    return new duo::SoundPlayer(std::filesystem::path(working_dir), QFile::decodeName(copies_dir));
}
