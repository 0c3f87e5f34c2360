/*
 * Joins the program's own folder name to Qt's generic data location, without creating the folder.
 */
#include "files/data_folder.h"

#include <QStandardPaths>

namespace korvel {

std::string ProgramDataFolder() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
          QStringLiteral("/korvel-controller"))
      .toStdString();
}

}  // namespace korvel
