/*
 * Keeps scheduled notifications in a small binary file and reads them back between runs. Serialize
 * encodes the list through Writer and replaces the file; Deserialize reads it and decodes it
 * through Reader. Writer and Reader mirror each other, and Encode and ReadOne must handle the
 * fields in the same order, since nothing in the file names them. Reader throws Damaged at the
 * first impossible value, and Decode turns that into an empty result, so one bad record drops the
 * whole list.
 */
#include "GameSetup/PendingNotificationsSerializer.h"

#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/FileAccess.h"
#include "Utilities/LVDebug.h"

namespace {

using sdk::notifications::LocalNotification;

// The smallest record: no id, four empty texts, no badge, the time.
constexpr std::size_t kSmallestRecord = 1 + 4 + 1 + 8;
// A file larger than the largest count of generous records is not ours.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

// Collects the encoded bytes in order; Take moves them out, so it is the last call on a writer.
class Writer {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow. A text of 300 bytes starts with 0xAC 0x02: 300 & 0x7F is 0x2C, plus 0x80, and then
    // 300 >> 7 is 2. The loop body runs at least once, so an empty text still gets its single 0
    // byte.
    void Text(const std::string& text) {
        std::uint64_t length = text.size();
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
        } while (length != 0);
        bytes_ += text;
    }
    void Optional(const std::optional<std::int32_t>& value) {
        Byte(value ? 1 : 0);
        if (value) {
            Int32(*value);
        }
    }
    std::string Take() { return std::move(bytes_); }

private:
    // Shifting makes the byte order independent of the machine: an Int32 of 300 becomes 2C 01 00
    // 00.
    void Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) {
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    std::string bytes_;
};

// Stays inside this file: Reader and ReadOne throw it, and Decode catches it.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks over a view without copying it, so the bytes must outlive the reader. Each read checks the
// remaining length before it moves position_, which therefore never passes the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte() {
        Need(1);
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }
    bool Flag() {
        const std::uint8_t value = Byte();
        if (value > 1) {
            throw Damaged("a flag byte that is neither 0 nor 1");
        }
        return value == 1;
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4))); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little(8)); }
    std::string Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0, 7, 14, 21 and 28 allow five bytes; a sixth is refused, which also ends the
            // loop on a long run of bytes with the high bit set.
            if (shift > 28) {
                throw Damaged("a text length longer than five bytes");
            }
            const std::uint8_t part = Byte();
            length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        // The length is compared as 64 bits before it is narrowed or used, so an oversized one is
        // refused before a string is made.
        Need(length);
        std::string text(bytes_.substr(position_, static_cast<std::size_t>(length)));
        position_ += static_cast<std::size_t>(length);
        return text;
    }
    std::optional<std::int32_t> Optional() {
        if (!Flag()) {
            return std::nullopt;
        }
        return Int32();
    }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    void Need(std::uint64_t count) const {
        if (count > Remaining()) {
            throw Damaged("the file ends inside a notification");
        }
    }
    std::uint64_t Little(int count) {
        Need(static_cast<std::uint64_t>(count));
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            // The inner cast matters where char is signed: without it, a byte of 0x80 or more
            // would extend its sign and set all the higher bits.
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[position_++])) << (8 * i);
        }
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

LocalNotification ReadOne(Reader& reader) {
    LocalNotification notification;
    notification.id = reader.Optional();
    notification.title = reader.Text();
    notification.body = reader.Text();
    notification.subtitle = reader.Text();
    notification.group = reader.Text();
    notification.badgeNumber = reader.Optional();
    const std::int64_t ticks = reader.Int64();
    // Checked before the DateTime is built, so ticks out of range count as damage to the file.
    if (ticks < 0 || ticks > engine::DateTime::kMaxTicks) {
        throw Damaged("a delivery time outside the calendar");
    }
    notification.deliveryTime = engine::DateTime(ticks, engine::DateTime::Kind::Local);
    return notification;
}

}  // namespace

PendingNotificationsSerializer::PendingNotificationsSerializer(std::filesystem::path path) : path_(std::move(path)) {}

std::string PendingNotificationsSerializer::Encode(const std::vector<LocalNotification>& notifications) {
    Writer writer;
    // The version byte; Decode reads past it without comparing it.
    writer.Byte(0);
    writer.Int32(static_cast<std::int32_t>(notifications.size()));
    for (const LocalNotification& notification : notifications) {
        writer.Optional(notification.id);
        writer.Text(notification.title);
        writer.Text(notification.body);
        writer.Text(notification.subtitle);
        writer.Text(notification.group);
        writer.Optional(notification.badgeNumber);
        // The time has no presence flag: a notification without one is written as 0 ticks, which
        // keeps the field at eight bytes.
        writer.Int64(notification.deliveryTime ? notification.deliveryTime->Ticks() : 0);
    }
    return writer.Take();
}

std::optional<std::vector<LocalNotification>> PendingNotificationsSerializer::Decode(std::string_view bytes) {
    try {
        Reader reader(bytes);
        reader.Byte();  // the version: every version so far reads the same
        const std::int32_t count = reader.Int32();
        // Dividing by the smallest record bounds the count by the bytes left, before memory is
        // reserved: with 28 bytes left, at most 28 / 14 = 2 records can follow.
        if (count < 0 || count > MaxNotifications ||
            static_cast<std::size_t>(count) > reader.Remaining() / kSmallestRecord) {
            return std::nullopt;
        }
        std::vector<LocalNotification> notifications;
        notifications.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            notifications.push_back(ReadOne(reader));
        }
        // Left-over bytes mean that the count and the content disagree, so the whole file is
        // refused.
        if (reader.Remaining() != 0) {
            return std::nullopt;
        }
        return notifications;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

void PendingNotificationsSerializer::Serialize(const std::vector<LocalNotification>& notifications) const {
    std::error_code error;
    // With an error code the call does not throw; if the folder is still missing, the write below
    // reports the problem.
    std::filesystem::create_directories(path_.parent_path(), error);
    // Replaced whole, so that a crash mid-write keeps the reminders already queued on the device.
    if (const std::string problem = engine::FileAccess::ReplaceFile(path_, Encode(notifications)); !problem.empty()) {
        sdk::crash::RecordException(std::runtime_error("cannot write " + path_.string() + ": " + problem));
    }
}

std::vector<LocalNotification> PendingNotificationsSerializer::Deserialize() const {
    const engine::FileAccess::Result read = engine::FileAccess::ReadRegularFile(path_, kLargestFile);
    // A missing file is normal before the first save, so it returns without the warning below.
    if (read.outcome == engine::FileAccess::Outcome::Missing) {
        return {};
    }
    // A file that could not be read and one that does not decode take the same path: a warning and
    // an empty list.
    std::optional<std::vector<LocalNotification>> notifications = read.Read() ? Decode(read.bytes) : std::nullopt;
    if (!notifications) {
        LVDebug::LogWarning(LogTag::Notifications,
                            path_.filename().string() + " is damaged: the saved notifications are dropped");
        return {};
    }
    return std::move(*notifications);
}
