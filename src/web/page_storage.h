// The player's files in a browser. They are held in the module's memory,
// loaded from the page's own IndexedDB store before the game starts; each
// append is a piece that the page then adds to that store as a record of
// its own, so that what the store holds is only ever added to, as a file on
// a disk is. The page runs the game in one tab at a time (a Web Lock) and
// on one thread, so an append needs no lock and is whole once made.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/storage.h"

namespace duo::web {

class PageStorage final : public Storage {
public:
    // An append not yet kept by the page's store.
    struct Piece {
        std::string file;
        std::string bytes;
    };

    // Adds bytes the page loaded from its store to the end of `file`.
    void load(std::string_view file, std::string_view bytes);
    // All of `file` as it stands, for an export.
    std::string_view bytes(std::string_view file) const;

    std::string prepare(std::string_view file, std::string_view lead_new,
                        std::string_view lead_existing) const override;
    std::string append(std::string_view file, std::string_view lead, std::string_view lines) const override;
    std::string read(std::string_view file, std::string_view lead,
                     const std::function<void(std::string_view chunk)>& chunk) const override;

    // The pieces appended since the last call, oldest first, for the page's store.
    std::vector<Piece> take_pending();
    // The page's store would not keep these pieces (the last taken): they
    // are cut off the files' ends again, so that the game never counts on
    // what a reload would not find.
    void take_back(const std::vector<Piece>& pieces);

private:
    // Const calls change these: the storage is a way to reach the files,
    // and the page's memory is where they are.
    mutable std::map<std::string, std::string, std::less<>> files_;
    mutable std::vector<Piece> pending_;
};

}  // namespace duo::web
