// Access keys of a menu in Qt's menu texts: the core's rule
// (ui/access_keys.h), whose "&" markers are Qt's own.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ui/access_keys.h"

namespace duo {

// The texts of one menu level's actions: the captions with their access keys.
std::vector<QString> menu_texts(const std::vector<std::string>& captions);

// A menu text as the player reads it: the markers taken out.
QString without_access_key(const QString& text);

}  // namespace duo
