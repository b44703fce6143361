#include "model/SkinOutline.h"

namespace {

QByteArray keyId(int section, QByteArrayView key)
{
    return QByteArray::number(section) + '\n' + IniSyntax::folded(key);
}

} // namespace

SkinOutline::SkinOutline(const QList<QByteArray> &lines)
{
    m_lines.reserve(lines.size());
    for (const QByteArray &text : lines) {
        const IniSyntax::Line read = IniSyntax::read(text);
        const int number = static_cast<int>(m_lines.size()) + 1;
        if (read.kind == IniSyntax::LineKind::Header) {
            const int index = static_cast<int>(m_sections.size());
            const QByteArray name = IniSyntax::folded(read.name);
            auto first = m_firstSection.constFind(name);
            if (first == m_firstSection.cend())
                first = m_firstSection.insert(name, index);
            m_sections.append({read.name.toByteArray(), number, *first});
        }
        const int section = static_cast<int>(m_sections.size()) - 1;
        if (read.kind == IniSyntax::LineKind::Key && section >= 0) {
            const QByteArray id = keyId(section, read.name);
            if (!m_firstKey.contains(id))
                m_firstKey.insert(id, number);
        }
        m_lines.append(
            {read.kind, section, read.name.toByteArray(), read.value.toByteArray(), text.size()});
    }
}

int SkinOutline::sectionLine(QByteArrayView name) const
{
    const auto it = m_firstSection.constFind(IniSyntax::folded(name));
    return it == m_firstSection.cend() ? 0 : m_sections[*it].line;
}

int SkinOutline::keyLine(QByteArrayView section, QByteArrayView key) const
{
    const auto it = m_firstSection.constFind(IniSyntax::folded(section));
    return it == m_firstSection.cend() ? 0 : firstKeyLine(*it, key);
}

int SkinOutline::firstKeyLine(int section, QByteArrayView key) const
{
    return m_firstKey.value(keyId(section, key), 0);
}
