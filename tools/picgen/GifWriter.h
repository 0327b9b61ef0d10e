#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace picgen {

// Writes frames in shades of grey as a looping GIF animation with a transparent ground.
// Pixels less than half opaque become transparent; the others are laid over `ground` first, the
// colour that will show around the picture, so that their soft edges blend into it.
// Returns false, with the reason in `error`, if the file cannot be written.
bool writeGreyGif(const QString &fileName, const QList<QImage> &frames, int delayMs, QColor ground, QString *error);

} // namespace picgen
