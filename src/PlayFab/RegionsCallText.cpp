#include "PlayFab/RegionsCallText.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CloudCallRecorder.h"

namespace {

// Where a list's text goes in the text of the object that holds it: a string no written value holds.
constexpr const char* kListPlace = "\x01list\x01";
constexpr std::string_view kListPlaceWritten = "\"\\u0001list\\u0001\"";

// Appends the object's text with the list `key` written in its place by `writeList`; a list that sparse writing
// leaves out (an empty one) has no place.
template <class WriteList>
void AppendWithList(std::string& out, serial::Json object, const char* key, bool empty, WriteList writeList) {
    if (empty) {
        out += serial::DumpText(object);
        return;
    }
    object[key] = kListPlace;
    const std::string text = serial::DumpText(object);
    const std::size_t place = text.find(kListPlaceWritten);
    out.append(text, 0, place);
    writeList(out);
    out.append(text, place + kListPlaceWritten.size());
}

// Takes a list out of its owner for as long as the owner's own members are written.
template <class List>
class ListOut {
public:
    explicit ListOut(List& list) : list_(list), held_(std::exchange(list, List{})) {}
    ~ListOut() { list_ = std::move(held_); }
    ListOut(const ListOut&) = delete;
    ListOut& operator=(const ListOut&) = delete;
    const List& Held() const { return held_; }

private:
    List& list_;
    List held_;
};

}  // namespace

const std::string& RegionsCallText::TaskText(const std::shared_ptr<PlayerTask>& task, bool writeAnew) {
    Kept& kept = kept_[task.get()];
    if (writeAnew || kept.task != task) {
        kept.task = task;
        kept.text = serial::ToText(task, serial::Mode::Sparse);
    }
    return kept.text;
}

std::string RegionsCallText::Write(RegionsPlayerData& regions, const PlayerTask* changedTask) {
    if (changedTask == nullptr) {
        kept_.clear();
    }
    std::string text;
    text.reserve(lastSize_);
    {
        const ListOut regionsOut(regions.regions);
        AppendWithList(text, serial::ToJson(regions, serial::Mode::Sparse), "regions", regionsOut.Held().empty(),
                       [&](std::string& out) {
                           out += '[';
                           for (const RegionsPlayerData::RegionPtr& region : regionsOut.Held()) {
                               if (out.back() != '[') {
                                   out += ',';
                               }
                               AppendRegion(out, region, changedTask);
                           }
                           out += ']';
                       });
    }
    lastSize_ = text.size();
    // Under test every call's section is checked against the section written whole: a difference is a task
    // that changed without a call naming the regions, which a word's call would not carry.
    if (CloudCallRecorder::IsOn() && text != regions.GetJson(false)) {
        throw std::logic_error("a task changed without a call that carries the regions");
    }
    return text;
}

void RegionsCallText::AppendRegion(std::string& out, const std::shared_ptr<RegionPlayerData>& region,
                                   const PlayerTask* changedTask) {
    if (region == nullptr) {
        out += "null";
        return;
    }
    const ListOut tasksOut(region->unlockedTasks);
    AppendWithList(out, serial::ToJson(region, serial::Mode::Sparse), "unlockedTasks", tasksOut.Held().empty(),
                   [&](std::string& list) {
                       list += '[';
                       for (const std::shared_ptr<PlayerTask>& task : tasksOut.Held()) {
                           if (list.back() != '[') {
                               list += ',';
                           }
                           list += task == nullptr ? std::string_view("null")
                                                   : std::string_view(TaskText(task, task.get() == changedTask));
                       }
                       list += ']';
                   });
}
