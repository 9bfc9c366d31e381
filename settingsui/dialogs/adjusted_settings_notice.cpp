/*
 * Builds and shows the notice about adjusted profile settings. kindOf sorts records into four
 * kinds, and listLines groups them by file. When more than one kind is present, listLines first
 * groups them by kind under headlines. joinedText turns those lines into the plain text that
 * listText returns and the box shows. showBox inserts that text as a read-only QTextEdit into the
 * body frame of a commonDialog, bolds the headline blocks and sizes the list to its content within
 * the screen. tell holds back boxes for parents not yet visible in a static map keyed by parent,
 * so that calls made before the event loop runs merge into one box.
 */
#include "settingsui/dialogs/adjusted_settings_notice.h"

#include <QBoxLayout>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "base/daily_log.h"
#include "widgets/common_dialog.h"

namespace {

// A file key with the label of its field in the advanced dialog: the label's source text in the
// translation context of the page that shows it, so that the notice names the setting in the
// words the user finds it under. The two pages' forms set these texts; keys no page shows
// (nozzle_size, object_sink, overlap_dual, ooze_shield) have no row.
struct SettingLabel {
    // Both members point to string literals with static storage. label is untranslated source
    // text: settingLabel passes it to QCoreApplication::translate with the context of the table it
    // came from.
    const char* key;
    const char* label;
};

// settingLabel searches this table first, so a key listed in both tables would take this table's
// label. Both searches are linear scans.
const SettingLabel kCartridgePageLabels[] = {
    {"profile_name", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Profile")},
    {"layer_height", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Layer Height (mm)")},
    {"print_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Nozzle Temperature")},
    {"print_bed_temperature", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bed Temperature")},
    {"fill_density", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Density (%)")},
    {"filament_material", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Material")},
    {"filament_diameter", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Diameter (mm)")},
    {"filament_flow", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Flow Compensation (%)")},
    {"wall_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Wall Thickness (mm)")},
    {"solid_layer_thickness",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom/Top Thickness (mm)")},
    {"layer0_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom Layer Thickness (mm)")},
    {"layer0_width_factor",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Bottom Layer Line Width (%)")},
    {"retraction_combing", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Combing")},
    {"infill_pattern", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Pattern")},
    {"infill_overlap", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Overlap (%)")},
    {"solid_top", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Solid Infill Top")},
    {"solid_bottom", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Solid Infill Bottom")},
    {"infill_before_wall", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Before Wall")},
    {"skin_outline", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Skin Outline")},
    {"skin_type", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Skin Type")},
    {"printer_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Print Speed (mm/s)")},
    {"travel_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Travel Speed (mm/s)")},
    {"bottom_layer_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "First Layer Speed (mm/s)")},
    {"infill_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Infill Speed (mm/s)")},
    {"solidarea_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Top/Bottom Speed (mm/s)")},
    {"inset0_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Outer Wall Speed (mm/s)")},
    {"insetx_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Inner Wall Speed (mm/s)")},
    {"retraction_enable", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Retraction")},
    {"retraction_speed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Speed (mm/s)")},
    {"retraction_amount", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Amount (mm)")},
    {"retraction_min_travel", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Travel (mm)")},
    {"retraction_minimal_extrusion",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Extrusion Before Retraction (mm)")},
    {"retraction_hop", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Z Hop When Retracting (mm)")},
    {"fan_speed_regular", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Regular Fan Speed (%)")},
    {"fan_speed_max", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Maximum Fan Speed (%)")},
    {"fan_full_height",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Height at Regular Fan Speed (mm)")},
    {"fan_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Cooling Fan (on/off)")},
    {"cool_min_layer_time", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimal Layer Time (sec)")},
    {"cool_min_feedrate", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Minimum Speed (mm/s)")},
    {"cool_head_lift", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Lowering Bed")},
    {"toolchange_retraction_amount",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Amount (mm)")},
    {"toolchange_retraction_speed",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Retraction Speed (mm/s)")},
    {"toolchange_lowering_bed", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Lowering Bed (mm)")},
    {"toolchange_extra_restart_amount",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extra Restart Position (mm)")},
    {"toolchange_extra_restart_speed",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extra Restart Speed (mm/s)")},
    {"standby_temperature_enabled",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Standby Temperature")},
    {"operating_standby_temperature",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Operating Standby Temperature")},
    {"initial_standby_temperature",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Initial Standby Temperature")},
    {"preheat_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Preheat")},
    {"preheat_threshold_time",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Preheat Threshold Time (sec)")},
    {"wipe_tower_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Enable Wipe Tower")},
    {"wipe_tower_position", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Position")},
    {"wipe_tower_fill_density",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Infill Density (%)")},
    {"wipe_tower_raft_margin", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Raft Margin (mm)")},
    {"wipetower_outer_cartridge_index",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Outer Cartridge No.")},
    {"wipe_tower_base_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Base Size (mm)")},
    {"wipe_tower_outer_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Outer Size (mm)")},
    {"wipetower_inner_cartridge_index",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Inner Cartridge No.")},
    {"wipe_tower_inner_size", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Tower Inner Size (mm)")},
    {"spiralize", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Spiralize Outer Contour")},
    {"simple_mode", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Only Follow Mesh Surface")},
    {"fix_horrible_union_all_type_a",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Combination Mode A")},
    {"fix_horrible_union_all_type_b",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Combination Mode B")},
    {"fix_horrible_use_open_bits", QT_TRANSLATE_NOOP("ProfileSettingWidget", "Close Open Face")},
    {"fix_horrible_extensive_stitching",
     QT_TRANSLATE_NOOP("ProfileSettingWidget", "Extensive Stitching")},
};

// The context in each QT_TRANSLATE_NOOP here must match the one settingLabel passes for this
// table. Otherwise the translation lookup finds nothing and the English source text is shown.
const SettingLabel kCommonPageLabels[] = {
    {"support_placement", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Placement")},
    {"support_cartridge_index", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Cartridge No.")},
    {"support_pattern", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Support Pattern")},
    {"support_fill_rate", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Fill Amount (%)")},
    {"support_angle", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Overhang Angle (deg)")},
    {"support_horizontal_expansion",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Horizontal Expansion (mm)")},
    {"support_xy_distance", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Distance X/Y (mm)")},
    {"support_z_distance", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Distance Z (mm)")},
    {"support_interface_enabled",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Support Interface")},
    {"support_interface_count",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Layers Count")},
    {"support_interface_pattern",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Pattern")},
    {"platform_adhesion", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Bed Adhesion Type")},
    {"adhesion_cartridge_index", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Cartridge No.")},
    {"raft_margin", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Extra Margin (mm)")},
    {"raft_line_spacing", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Line Spacing (mm)")},
    {"raft_temperature_control",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Temperature Control")},
    {"raft_airgap_all", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Airgap (mm)")},
    {"raft_airgap_layer0",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "First Layer Airgap (mm)")},
    {"raft_incline_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Incline")},
    {"raft_inset_enabled", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Enable Outline Inset")},
    {"raft_inset_offset",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Outline Inset Amount (0mm~1mm)")},
    {"raft_base_thickness", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Thickness (mm)")},
    {"raft_base_linewidth",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Line Width (mm)")},
    {"raft_base_speed", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Base Speed (mm/s)")},
    {"raft_interface_thickness",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Thickness (mm)")},
    {"raft_interface_linewidth",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Line Width (mm)")},
    {"raft_interface_speed",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Interface Speed (mm/s)")},
    {"raft_surface_layers",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Layers Amount")},
    {"raft_surface_thickness",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Thickness (mm)")},
    {"raft_surface_linewidth",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Line Width (mm)")},
    {"raft_surface_speed", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Surface Speed (mm/s)")},
    {"skirt_line_count", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Line Count")},
    {"skirt_gap", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Line Gap (mm)")},
    {"skirt_minimal_length",
     QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Skirt Minimal Length (mm)")},
    {"brim_line_count", QT_TRANSLATE_NOOP("ProfileSettingWidgetCommon", "Brim Line Count")},
};

// The kinds of record, in the order their sections stand in the list: what keeps a file from
// being used at all first, then values the file does not give, then values held to limits.
enum class RecordKind { DamagedFile, NoNumber, MissingKey, OutsideRange };
// kindsOf walks this array, so it alone decides the order of the kinds' sections and headlines,
// whatever order the records arrive in.
constexpr RecordKind kKindOrder[] = {RecordKind::DamagedFile, RecordKind::NoNumber,
                                     RecordKind::MissingKey, RecordKind::OutsideRange};

// A record with any file replacement counts as a damaged file, whatever its problem field says.
RecordKind kindOf(const AdjustedSetting& record) {
    if (record.replacedBy != FileReplacement::None) return RecordKind::DamagedFile;
    // OutsideRange breaks out to the return below, so it and any value not listed in the switch
    // count as held to limits.
    switch (record.problem) {
        case ValueProblem::NoNumber:
            return RecordKind::NoNumber;
        case ValueProblem::Missing:
            return RecordKind::MissingKey;
        case ValueProblem::OutsideRange:
            break;
    }
    return RecordKind::OutsideRange;
}

// What a kind of record is, said over its files.
QString headline(RecordKind kind) {
    // Each kind maps to one translated message id; OutsideRange and any unlisted value take the
    // adjusted-values message. The same text serves as the box's message when only one kind is
    // present (introText) and as a list headline when several are.
    switch (kind) {
        case RecordKind::DamagedFile:
            return AdjustedSettingsNotice::tr("msgProfileFilesReplaced");
        case RecordKind::NoNumber:
            return AdjustedSettingsNotice::tr("msgProfileValuesNoNumber");
        case RecordKind::MissingKey:
            return AdjustedSettingsNotice::tr("msgProfileValuesMissing");
        case RecordKind::OutsideRange:
            break;
    }
    return AdjustedSettingsNotice::tr("msgProfileValuesAdjusted");
}

// The kinds present, in the list's order.
QVector<RecordKind> kindsOf(const AdjustedSettings& adjusted) {
    QVector<RecordKind> kinds;
    // Each kind is kept when at least one record has it. For example, records of kinds
    // OutsideRange, DamagedFile, OutsideRange give {DamagedFile, OutsideRange}. Empty input gives
    // an empty vector.
    for (const RecordKind kind : kKindOrder) {
        if (std::any_of(adjusted.begin(), adjusted.end(),
                        [kind](const AdjustedSetting& record) { return kindOf(record) == kind; }))
            kinds << kind;
    }
    return kinds;
}

// What is wrong with a printer-folder file, as the list says it before what stands in its place.
QString damageText(const AdjustedSetting& record) {
    // FileDamage::None, and any value not listed, give an empty string. replacementText then shows
    // the replacement without a damage sentence.
    switch (record.damage) {
        case FileDamage::Missing:
            return AdjustedSettingsNotice::tr("msgFileDamageMissing");
        case FileDamage::NotAFile:
            return AdjustedSettingsNotice::tr("msgFileDamageNotAFile");
        case FileDamage::Unreadable:
            return AdjustedSettingsNotice::tr("msgFileDamageUnreadable");
        case FileDamage::Empty:
            return AdjustedSettingsNotice::tr("msgFileDamageEmpty");
        case FileDamage::LongLine:
            return AdjustedSettingsNotice::tr("msgFileDamageLongLine");
        case FileDamage::NoStartTag:
            return AdjustedSettingsNotice::tr("msgFileDamageNoStartTag");
        case FileDamage::NoEndTag:
            return AdjustedSettingsNotice::tr("msgFileDamageNoEndTag");
        case FileDamage::NoKeys:
            // NoKeys has two wordings, chosen by whether the built-in profile stands in for the
            // file.
            return record.replacedBy == FileReplacement::BuiltInProfile
                       ? AdjustedSettingsNotice::tr("msgFileDamageNoProfileKeys")
                       : AdjustedSettingsNotice::tr("msgFileDamageNoKeys");
        case FileDamage::NoNames:
            return AdjustedSettingsNotice::tr("msgFileDamageNoNames");
        case FileDamage::None:
            break;
    }
    return QString();
}

// What stands in for a file that could not be read, as the list says it under the file. A
// recent profile's text says itself why it was not used; a printer-folder file's is preceded by
// what is wrong with it, so that the user knows what to mend.
QString replacementText(const AdjustedSetting& record) {
    QString instead;
    // The two recent-profile cases return at once, with no damage sentence. The printer-folder
    // cases keep their text in instead and go on to be joined with damageText. recordLine calls
    // here only when replacedBy is not None, so that branch's empty result is not reached from the
    // list.
    switch (record.replacedBy) {
        case FileReplacement::ShippedProfile:
            return AdjustedSettingsNotice::tr("msgRecentProfileReplacedByShipped");
        case FileReplacement::RebuiltCommon:
            return AdjustedSettingsNotice::tr("msgRecentCommonProfileRebuilt");
        case FileReplacement::BuiltInMachine:
            instead = AdjustedSettingsNotice::tr("msgPrinterMachineFileDamaged");
            break;
        case FileReplacement::NoStartEndCode:
            instead = AdjustedSettingsNotice::tr("msgPrinterStartEndCodeDamaged");
            break;
        case FileReplacement::BuiltInProfile:
            instead = AdjustedSettingsNotice::tr("msgPrinterSlicingProfileDamaged");
            break;
        case FileReplacement::NoPrinterNames:
            instead = AdjustedSettingsNotice::tr("msgPrinterNameListDamaged");
            break;
        case FileReplacement::UnusableModel:
            instead = AdjustedSettingsNotice::tr("msgPrinterModelUnusable");
            break;
        case FileReplacement::None:
            return QString();
    }
    // Two sentences in one line; the languages that set no blank between sentences join them
    // without one.
    const QString damage = damageText(record);
    if (damage.isEmpty()) return instead;
    // %1 takes the damage text and %2 the replacement text.
    return AdjustedSettingsNotice::tr("msgFileDamageAndReplacement").arg(damage, instead);
}

// The line of one record under its file.
QString recordLine(const AdjustedSetting& record) {
    // A replaced file's record shows only what stands in its place: no key and no values.
    if (record.replacedBy != FileReplacement::None) return replacementText(record);
    // Without a dialog label, the line shows the bare key.
    const QString label = AdjustedSettingsNotice::settingLabel(record.setting);
    const QString name = label.isEmpty()
                             ? record.setting
                             : label + QStringLiteral(" [") + record.setting + QLatin1Char(']');
    // A key the file lacks has no value in it to show.
    if (record.problem == ValueProblem::Missing)
        return name + QStringLiteral(" \u2192 ") + record.after;
    // For example, layer_height with before 0.5 and after 0.3 gives "Layer Height (mm)
    // [layer_height]: 0.5 → 0.3" when no translation is loaded.
    return name + QStringLiteral(": ") + record.before + QStringLiteral(" \u2192 ") + record.after;
}

// A line of the list; a headline names the kind of the records below it.
struct ListLine {
    QString text;
    // markHeadlines pairs lines with document blocks by index. The pairing holds only while no
    // line's text contains a line break of its own.
    bool headline = false;
};

// The records' lines grouped by file, the files in the order they are first met: a file's path
// on a line, then its records.
void appendFileLines(QVector<ListLine>& lines, const AdjustedSettings& records) {
    // Files are kept in the order their first record appears, and each file's records keep their
    // input order.
    QStringList files;
    for (const AdjustedSetting& record : records) {
        if (!files.contains(record.file)) files << record.file;
    }
    for (const QString& file : files) {
        // Records with an empty file path get no path line. They are still listed, in that file's
        // place in the order.
        if (!file.isEmpty()) lines.append({QDir::toNativeSeparators(file), false});
        for (const AdjustedSetting& record : records) {
            if (record.file == file) lines.append({recordLine(record), false});
        }
    }
}

QVector<ListLine> listLines(const AdjustedSettings& adjusted) {
    QVector<ListLine> lines;
    const QVector<RecordKind> kinds = kindsOf(adjusted);
    // Records of one kind stand under the box's message, which names their kind.
    if (kinds.size() <= 1) {
        appendFileLines(lines, adjusted);
        return lines;
    }
    // Each kind gets its own headline and its own grouping by file. A file with records of two
    // kinds therefore appears under both headlines.
    for (const RecordKind kind : kinds) {
        AdjustedSettings records;
        for (const AdjustedSetting& record : adjusted) {
            if (kindOf(record) == kind) records.append(record);
        }
        lines.append({headline(kind), true});
        appendFileLines(lines, records);
    }
    return lines;
}

// The lines are joined with '\n' and no trailing newline, so setPlainText yields exactly one text
// block per ListLine, which markHeadlines relies on.
QString joinedText(const QVector<ListLine>& lines) {
    QStringList texts;
    for (const ListLine& line : lines) texts << line.text;
    return texts.join(QLatin1Char('\n'));
}

// The headlines in bold, with room above each one after the first: the text stays one line per
// list line.
void markHeadlines(QTextEdit* list, const QVector<ListLine>& lines, int spacing) {
    QTextCursor cursor(list->document());
    QTextBlock block = list->document()->begin();
    // Walks the list lines and the document's blocks in step, stopping at whichever ends first.
    for (int i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
        if (!lines[i].headline) continue;
        cursor.setPosition(block.position());
        // block.length() counts the block's separator, so the end position minus one selects just
        // the block's visible text.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
        // The first line gets no top margin, so a leading headline sits flush with the top. The
        // caller passes half a line height as the spacing.
        if (i > 0) {
            QTextBlockFormat above;
            above.setTopMargin(spacing);
            cursor.mergeBlockFormat(above);
        }
    }
}

// The least height of the list, in lines, however little room the screen leaves.
constexpr int kLeastListLines = 3;

// The screen the box shows on: its parent's, else the primary one.
QRect availableArea(const QWidget* parent) {
    // Falls back to the primary screen when parent is null or has no screen. With no screen at
    // all, the empty rect makes fitList skip the screen limit.
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The list is as tall as its lines at the box's width, but the box stays inside the screen:
// beyond that the list scrolls.
void fitList(commonDialog& box, QTextEdit* list, const QWidget* parent) {
    // shown is the list's current height. The box's frame height minus it is everything around the
    // list, which fitList subtracts from the screen's height to get the room left.
    const int shown = list->height();
    // Setting the document's text width to the viewport makes size() report the wrapped height.
    // This must come after the box's width has been fixed.
    list->document()->setTextWidth(list->viewport()->width());
    const int content =
        static_cast<int>(std::ceil(list->document()->size().height())) + 2 * list->frameWidth();
    int wanted = content;
    const QRect area = availableArea(parent);
    if (!area.isEmpty()) {
        // Example: an available height of 1000 px, a box frame of 400 px and a 45 px list give
        // room = 1000 − 355 = 645. A 3000 px content is then cut to 645 and the list scrolls.
        const int room = area.height() - (box.frameGeometry().height() - shown);
        wanted = std::min(wanted, room);
    }
    // The three-line least height is applied last, so it wins over the screen limit on a very
    // small screen.
    wanted = std::max(wanted,
                      kLeastListLines * list->fontMetrics().lineSpacing() + 2 * list->frameWidth());
    list->setFixedHeight(wanted);
    // The box grows or shrinks by exactly the list's change, so the rest of the box keeps its
    // size. It is then centred again, since its size changed.
    box.resize(box.width(), box.height() + wanted - shown);
    centerOnParent(&box);
}

void showBox(QWidget* parent, const QString& intro, const AdjustedSettings& adjusted) {
    const QVector<ListLine> listed = listLines(adjusted);
    const QString lines = joinedText(listed);
    commonDialog box(parent);
    // The list needs a QFrame named "body" with a box layout inside the dialog; both are found at
    // run time by name and cast.
    auto* body = box.findChild<QFrame*>(QStringLiteral("body"));
    auto* bodyLayout = body ? qobject_cast<QBoxLayout*>(body->layout()) : nullptr;
    // The list stands among the rows of the box's body frame; a box without one gets the list in
    // its message.
    if (!bodyLayout) {
        // This path puts the whole list into the message and writes no log line.
        box.setDialogContents(intro + QLatin1Char('\n') + lines, 2, true);
        box.exec();
        return;
    }
    // Under the message, above the buttons; at the box's widest, so that fewest lines wrap.
    auto* list = new QTextEdit(body);
    // The object name lets other code find the list through kListName.
    list->setObjectName(QLatin1String(AdjustedSettingsNotice::kListName));
    list->setReadOnly(true);
    list->setFont(QFont(QStringLiteral("Arial"), 9));
    list->setLineWrapMode(QTextEdit::WidgetWidth);
    list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setPlainText(lines);
    // Headlines are marked after setPlainText, because setting the text replaces the document and
    // its formats.
    markHeadlines(list, listed, list->fontMetrics().lineSpacing() / 2);
    // A provisional height for the first layout; fitList replaces it once the message is set.
    list->setFixedHeight(kLeastListLines * list->fontMetrics().lineSpacing());
    bodyLayout->insertWidget(1, list);
    // Setting the minimum width to the maximum width holds the box at its widest.
    box.setMinimumWidth(box.maximumWidth());

    // Only the intro goes into the message here; the list carries the records.
    box.setDialogContents(intro, 2, true);
    writeLog(lines);
    // fitList runs after the message is set, because it measures the box's height around the list.
    fitList(box, list, parent);
    // Blocks in a modal loop until the user closes the box.
    box.exec();
}

void showUntold(QWidget* parent, const AdjustedSettings& adjusted) {
    // introText is computed from what untoldAdjustments returns, so the message names only the
    // kinds actually listed. Nothing is shown when that result is empty.
    const AdjustedSettings untold = untoldAdjustments(adjusted);
    if (untold.isEmpty()) return;
    showBox(parent, AdjustedSettingsNotice::introText(untold), untold);
}

// The tells over a parent that has not been shown yet, gathered until the event loop shows them
// in one box. The guard tells a live parent from a destroyed one at the same address, whose
// box never came.
struct PendingTell {
    // The guard becomes null when the widget is destroyed, while the map's key keeps the old
    // address.
    QPointer<QWidget> parent;
    AdjustedSettings adjusted;
};

// A function-local static, created at first use. Entries are removed by take when their timer
// fires, or replaced by a later insert at the same address.
QHash<const QWidget*, PendingTell>& pendingTells() {
    static QHash<const QWidget*, PendingTell> pending;
    return pending;
}

}  // namespace

const char* const AdjustedSettingsNotice::kListName = "adjustedSettingsList";

// Looks up the cartridge page's table first, then the common page's, translating with the context
// that matches each table.
QString AdjustedSettingsNotice::settingLabel(const QString& key) {
    for (const SettingLabel& row : kCartridgePageLabels) {
        if (key == QLatin1String(row.key))
            return QCoreApplication::translate("ProfileSettingWidget", row.label);
    }
    for (const SettingLabel& row : kCommonPageLabels) {
        if (key == QLatin1String(row.key))
            return QCoreApplication::translate("ProfileSettingWidgetCommon", row.label);
    }
    return QString();
}

QString AdjustedSettingsNotice::introText(const AdjustedSettings& adjusted) {
    // Only exactly one kind gives that kind's headline. No kinds, which happens with empty input,
    // or several kinds give the general text.
    const QVector<RecordKind> kinds = kindsOf(adjusted);
    if (kinds.size() == 1) return headline(kinds.front());
    return tr("msgProfileFilesReplacedOrAdjusted");
}

QString AdjustedSettingsNotice::listText(const AdjustedSettings& adjusted) {
    // The same text the box shows, without the bold headlines or their spacing.
    return joinedText(listLines(adjusted));
}

void AdjustedSettingsNotice::show(QWidget* parent, const QString& intro,
                                  const AdjustedSettings& adjusted) {
    // Unlike tell, this shows every record given, without filtering out the ones already told.
    if (adjusted.isEmpty()) return;
    showBox(parent, intro, adjusted);
}

void AdjustedSettingsNotice::tell(QWidget* parent, const AdjustedSettings& adjusted) {
    if (adjusted.isEmpty()) return;
    QHash<const QWidget*, PendingTell>& pending = pendingTells();
    const auto waiting = pending.find(parent);
    // While the guarded parent still lives, its pending entry collects the new records, and the
    // already scheduled box will show them all. An entry whose parent has been destroyed falls
    // through and is overwritten by the insert below.
    if (waiting != pending.end() && waiting->parent) {
        waiting->adjusted += adjusted;
        return;
    }
    // A null or already visible parent is shown at once. A null parent could not serve as the
    // timer's context anyway.
    if (!parent || parent->isVisible()) {
        showUntold(parent, adjusted);
        return;
    }
    pending.insert(parent, PendingTell{parent, adjusted});
    // parent is the timer's context. If parent is destroyed before the event loop runs, Qt never
    // calls the lambda, and the entry stays until a later tell at the same address replaces it.
    QTimer::singleShot(0, parent, [parent] {
        // take removes the entry before the modal box opens, so a tell made while the box runs
        // does not join the batch already being shown.
        const AdjustedSettings gathered = pendingTells().take(parent).adjusted;
        showUntold(parent, gathered);
    });
}
