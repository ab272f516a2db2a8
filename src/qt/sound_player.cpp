#include "sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

// The bundled media live in a static library; naming its resource here makes
// sure the linker keeps it.

namespace duo {

namespace {

// Qt's PulseAudio stream (Qt 6.4) starts playing only once about 0.2 s of
// sound is buffered, and when a sound ends it drops whatever is still
// buffered. A click or a beep shorter than that is never heard at all, and
// every sound loses its last moments. Each file is therefore played from a
// copy with this much silence after it.
constexpr double padding_seconds = 0.5;

const QString beep_file = QStringLiteral("beep.wav");

std::uint32_t u32_at(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t u16_at(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}
void put_u32(QByteArray& b, std::uint32_t v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

}  // namespace

QByteArray with_trailing_silence(const QByteArray& wave, double seconds) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return {};
    QByteArray format;
    qsizetype data_at = -1, data_size = 0;
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const qsizetype size = u32_at(wave, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + size <= wave.size()) format = wave.mid(at, 8 + size);
        if (id == "data") {
            data_at = at + 8;
            data_size = std::min(size, wave.size() - data_at);  // a cut-short file keeps what it has
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (format.isEmpty() || data_at < 0) return {};
    const std::uint16_t block_align = u16_at(format, 8 + 12);
    const std::uint32_t byte_rate = u32_at(format, 8 + 8);
    const std::uint16_t bits = u16_at(format, 8 + 14);
    if (block_align == 0 || byte_rate == 0) return {};
    data_size -= data_size % block_align;
    const qsizetype pad = qsizetype(byte_rate * seconds) / block_align * block_align;
    const char silence = bits == 8 ? char(0x80) : char(0);  // 8-bit samples are unsigned

    QByteArray out;
    out.reserve(20 + format.size() + data_size + pad);
    out.append("RIFF");
    put_u32(out, std::uint32_t(4 + format.size() + 8 + data_size + pad));
    out.append("WAVE");
    out.append(format);
    out.append("data");
    put_u32(out, std::uint32_t(data_size + pad));
    out.append(wave.constData() + data_at, data_size);
    out.append(pad, silence);
    return out;
}

SoundPlayer::SoundPlayer(std::filesystem::path working_dir) : working_dir_(std::move(working_dir)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare() {
    if (prepared_) return;
    prepared_ = true;
    playable_ = std::make_unique<QTemporaryDir>();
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
    QFile original(path);
    const QByteArray padded =
        original.open(QIODevice::ReadOnly) ? with_trailing_silence(original.readAll(), padding_seconds) : QByteArray();
    if (!padded.isEmpty() && playable_ && playable_->isValid()) {
        QFile copy(playable_->filePath(QStringLiteral("%1.wav").arg(effects_.size())));
        if (copy.open(QIODevice::WriteOnly) && copy.write(padded) == padded.size()) {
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
extern "C" Q_DECL_EXPORT duo::SoundService* duo_create_sound_player(const char* working_dir) {
    return new duo::SoundPlayer(std::filesystem::path(working_dir));
}
