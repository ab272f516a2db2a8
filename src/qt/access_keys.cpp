/*
 * Converts between the core's access-key rule, which works on std::string, and Qt's QString menu
 * texts, in both directions.
 */
#include "access_keys.h"

namespace duo {

std::vector<QString> menu_texts(const std::vector<std::string>& captions) {
    std::vector<QString> texts;
    texts.reserve(captions.size());
    // with_access_keys gets all captions of the level together; each result is then converted in
    // the same order.
    for (const std::string& text : with_access_keys(captions)) texts.push_back(QString::fromStdString(text));
    return texts;
}

QString without_access_key(const QString& text) {
    return QString::fromStdString(without_access_key(std::string_view(text.toStdString())));
}

}  // namespace duo
