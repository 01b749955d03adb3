#pragma once
// The piping data file (".qfd"), its companion tree file (same path, ".xml")
// and the remembered file of the piping window.
//
// The data file ends with the digest of the tree file saved with it. Saving
// writes the new tree beside the old one, then the data file, then puts the
// new tree in the old one's place, each whole or not at all: a save stopped
// at any point leaves the old design or the new one on disk. Opening reads
// the data file and the tree it names (the waiting one of a save stopped
// after its data file) into a new design and checks that every node has its
// unit and every unit its node; a tree that is not the data file's own (for
// a file without the digest: whose nodes and units do not pair up) is
// refused naming both. A failed or partial open raises and leaves the
// caller's design untouched.
//
// Beyond the fixed layout the data file ends with a "Unit Kinds" block (the
// three kind refinements of every unit, so that a coaxial circuit stays one
// after a save and reopen); files without it read as plain units.

#include "common/core/FileFields.h"
#include "piping/core/PipingDesign.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace cvn::piping {

inline const QString kPipingFileExtension = QStringLiteral(".qfd");

// The tree file of a data file: the extension of the file name (from its
// last ".") replaced by ".xml"; a name without "." gets ".xml" appended.
QString pipingTreeFilePath(const QString& dataPath);

// The data file's lines (header, units, sections, later blocks, unit kinds).
// After the unit kinds come the caption of an imported system and the
// design's results record with its state: the state its inputs give it now
// (pipingInputsDigest).
QStringList pipingDataFileLines(const PipingDesign& design);

// The digest of the inputs the calculation reads: what the data file and
// its tree file hold, with the results left out and with what no
// calculation reads (the names and captions, the generation presets, the
// circuit monitor's targets), the save date and what the window shows (the
// unit and the flow mode on show). Every value the writer writes is one or
// the other, so an input the file keeps is in the digest. The design's
// results are current exactly while this gives the digest their run took.
QByteArray pipingInputsDigest(const PipingDesign& design);
// The digest of what a save would write (the data file with its results and
// their state, and the tree file), the save date and what the window shows
// left out: the design holds unsaved changes exactly while this differs from
// the digest of what its file holds. Both digests read the values as held,
// not their text, so they cost no formatting.
struct PipingDigests {
    QByteArray inputs;  // pipingInputsDigest
    QByteArray content; // what a save would write
};
PipingDigests pipingDigests(const PipingDesign& design);
// The tree file's document: NODES with one NODE per node, nested as the
// tree, attributes Caption (the unit's name), Key, Tag (empty), ParentKey.
// VbError 5 for a node without its unit.
QByteArray pipingTreeXml(const PipingNetwork& network);

// Writes the tree file (when the tree has nodes) and the data file. VbError
// 75 naming the file and the reason when a file cannot be written; the
// design on disk is then the old one.
void savePipingDesign(const PipingDesign& design, const QString& dataPath);

// The points a save passes, in order; a test's hook may stop the save at
// any of them (by throwing) to see what is left on disk.
enum class PipingSaveStep {
    TreeStaged,  // the new tree written beside the old one
    DataWritten, // the new data file in place
    TreeInPlace, // the new tree in the old one's place
};
using PipingSaveStepHook = std::function<void(PipingSaveStep)>;
void setPipingSaveStepHook(PipingSaveStepHook hook);

// Reads a data file and its tree file into a copy of `current` (values the
// files do not hold keep current's). VbError 53 for a missing file, 62 for a
// file cut short, 6 for a value too large for its field, 321 for a layout
// this program cannot hold (fewer than two pipes or three flow modes, a
// negative count, nodes and units that do not pair up), 75 with "Could not
// load file" and the path for a tree file that cannot be read.
// A value a piping input rule refuses, a section line out of place or
// lines after the last block raise InputRefused naming the file and line.
// The stored results record and its state become the design's (state none
// for a file without them: one written before results were kept); a record
// stored current takes the digest of the inputs read with it, so that it is
// current exactly while they are held.
PipingDesign readPipingDesign(const QString& dataPath, const PipingDesign& current);
// The number lines the reader reads by a rule in the data file at
// `dataPath` (with its tree file), as it reads them, record by record.
FileFields pipingDataFileFields(const QString& dataPath);

// Rebuilds a tree from a tree file's document into `network` (its units are
// not touched), raising nodeKeyCounter past every loaded key number, and
// gives the nodes of units with a linked pump their pump image when
// pumpImages is set. VbError on a document it cannot use.
void loadPipingTree(const QByteArray& xml, PipingNetwork& network, bool pumpImages);

// The file the piping window holds, remembered for its next Save or Open.
struct PipingFileState {
    bool currentPipingFileCheck = false;
    QString workingPipingFileName;      // name without its folder
    QString workingPipingDirectoryName; // folder relative to the documents folder; "" is the folder itself

    // Remembers a saved or opened file: outside the documents folder the
    // piping folder is remembered instead.
    void remember(const QString& path, const QString& documentsFolder);
    // Start folder and proposed name of the Save dialog.
    QString saveFolder(const QString& documentsFolder) const;
    // Before the first save: the builder's caption after an import, else
    // untitled (the "Untitled" text) with the piping extension.
    QString saveFileName(const QString& importedSystemCaption, const QString& untitled) const;
    // Start folder and proposed name of the Open dialog.
    QString openFolder(const QString& documentsFolder) const;
    QString openFileName() const;
};

} // namespace cvn::piping
