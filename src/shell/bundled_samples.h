#pragma once
#include <vector>

#include <QString>
#include <QStringList>

#include "io/sample_file.h"

namespace grey {

// The sample data sets installed with the program, in the order of their file names.
struct BundledSample {
    QString path;
    SampleReading reading;
};

// Where the samples are looked for: beside the program in its build tree, then the data
// folders of an installed program (PREFIX/share/greylab/samples).
QStringList sample_folders();
// The samples of the first of those folders that holds any.
std::vector<BundledSample> bundled_samples();

}  // namespace grey
