#include "qt/QtProfile.h"

#include "base/NumberText.h"
#include "base/XdgFolders.h"

#include <QDir>
#include <QIODevice>
#include <QSettings>
#include <charconv>
#include <map>
#include <vector>

namespace
{
const QString GENERAL_SECTION = QStringLiteral("General");

QString Key(const std::string& strSection, const std::string& strEntry)
{
    return QString::fromStdString(strSection) + '/' + QString::fromStdString(strEntry);
}

// Keys and sections are written as they are, blanks included ("Max Speed"); a %XX escape (as
// in "Max%20Speed", which earlier versions wrote) reads as the character it stands for.
QString Unescaped(const QString& strName)
{
    QByteArray bytes = strName.toUtf8();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// Only what would break the line's structure is escaped.
QString Escaped(const QString& strName)
{
    return QString::fromLatin1(strName.toUtf8().toPercentEncoding(" !\"#$&'()*+,-./:;<>?@^_`{|}~"));
}

// A value as QSettings' own INI files hold it: "text" in quotes is the text, a list is comma
// separated, anything else the text itself.
QVariant ValueOf(const QString& strText)
{
    if (strText.size() >= 2 && strText.startsWith('"') && strText.endsWith('"'))
        return strText.mid(1, strText.size() - 2);
    if (strText.contains(','))
    {
        QStringList astrItems = strText.split(',');
        for (QString& strItem : astrItems)
            strItem = strItem.trimmed();
        return astrItems;
    }
    return strText;
}

QString TextOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    const QString strText = value.toString();
    return strText.contains(',') ? '"' + strText + '"' : strText;
}

// "[Section]" lines and "key=value" lines; blank lines, comments (";", "#") and lines that
// are neither are left out. Reading never fails.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString strSection;
    const QStringList astrLines = QString::fromUtf8(device.readAll()).split('\n');
    for (const QString& strRaw : astrLines)
    {
        const QString strLine = strRaw.trimmed();
        if (strLine.isEmpty() || strLine.startsWith(';') || strLine.startsWith('#'))
            continue;
        if (strLine.startsWith('[') && strLine.endsWith(']'))
        {
            strSection = Unescaped(strLine.mid(1, strLine.size() - 2).trimmed());
            // The section of the keys outside any section, as QSettings names it.
            if (strSection == GENERAL_SECTION)
                strSection.clear();
            continue;
        }
        const qsizetype nEquals = strLine.indexOf('=');
        if (nEquals <= 0)
            continue;
        const QString strKey = Unescaped(strLine.left(nEquals).trimmed());
        const QString strPath = strSection.isEmpty() ? strKey : strSection + '/' + strKey;
        map.insert(strPath, ValueOf(strLine.mid(nEquals + 1).trimmed()));
    }
    return true;
}

// One "[Section]" block per section, its keys in order.
bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    std::map<QString, std::vector<std::pair<QString, QString>>> mapSections;
    for (auto it = map.begin(); it != map.end(); ++it)
    {
        const qsizetype nSlash = it.key().indexOf('/');
        const QString strSection = nSlash < 0 ? GENERAL_SECTION : it.key().left(nSlash);
        mapSections[strSection].emplace_back(it.key().mid(nSlash + 1), TextOf(it.value()));
    }
    QByteArray text;
    for (const auto& [strSection, aEntries] : mapSections)
    {
        text += '[' + Escaped(strSection).toUtf8() + "]\n";
        for (const auto& [strKey, strValue] : aEntries)
            text += Escaped(strKey).toUtf8() + '=' + strValue.toUtf8() + '\n';
    }
    return device.write(text) == text.size();
}

QSettings::Format IniFormat()
{
    static const QSettings::Format s_format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadIni, WriteIni, Qt::CaseSensitive);
    return s_format;
}
} // namespace

CQtProfile::CQtProfile(const QString& strPath) : m_strPath(strPath) {}

QString CQtProfile::DefaultPath()
{
    QString strPath = qEnvironmentVariable("ZRV_PROFILE");
    if (!strPath.isEmpty())
        return strPath;
    const std::filesystem::path folder = XdgProgramFolder("XDG_CONFIG_HOME", ".config");
    return QString::fromStdString((folder / "Zorvantellique.ini").string());
}

int CQtProfile::GetProfileInt(const std::string& strSection, const std::string& strEntry,
                              int nDefault)
{
    // A QSettings per call, as in WriteProfileInt: no state outlives the call.
    const QSettings settings(m_strPath, IniFormat());
    const QVariant value = settings.value(Key(strSection, strEntry));
    // A value with a comma reads back as a list, which is no integer either.
    if (value.typeId() != QMetaType::QString)
        return nDefault;
    int nValue = 0;
    return ParseWhole(value.toString().toStdString(), nValue) ? nValue : nDefault;
}

bool CQtProfile::WriteProfileInt(const std::string& strSection, const std::string& strEntry,
                                 int nValue)
{
    QSettings settings(m_strPath, IniFormat());
    settings.setValue(Key(strSection, strEntry), QString::number(nValue));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
