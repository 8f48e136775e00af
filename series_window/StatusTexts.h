#pragma once

#include <QString>

#include "series.h"

// The German lines under the progress bar.
QString ReadyText();
QString RunningText(const SeriesProgress& progress, double elapsedSeconds);
QString FinishedText(std::int32_t steps, double elapsedSeconds);
QString StoppedText(std::int32_t stepsDone, std::int32_t stepCount);
QString SavedText(const QString& csvPath);
