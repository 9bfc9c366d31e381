#pragma once

// Streaming reading of the XML of an AMF document: the elements, the first attribute of each
// and the text nodes reach a handler in document order as the file is read, so the memory a
// load needs follows the mesh it builds, never the size of the document.

#include <QString>
#include <cstdint>
#include <string_view>

class XmlContentHandler {
public:
    virtual ~XmlContentHandler() = default;
    // An element begins: its name as written (a prefix stays part of it) and the value of its
    // first attribute in document order, or null when it has none.
    virtual void startElement(std::string_view name, const std::string_view* firstAttribute) = 0;
    virtual void endElement() = 0;
    // One text node: the character data between two other nodes (elements, comments and the
    // like), entities resolved. A CDATA section is a node of its own; a run of white space
    // alone outside CDATA is none.
    virtual void text(std::string_view text) = 0;
    // Called as the reading advances (at most a megabyte apart) with the bytes read so far;
    // false stops the reading.
    virtual bool keepReading(std::int64_t position) = 0;
    // Forgets everything received so far: the document is read again from its start.
    virtual void restart() = 0;
};

enum class XmlReadResult {
    Done,
    Stopped,        // keepReading said no
    NotWellFormed,  // the document is not well-formed XML
    TooDeep,        // elements nest deeper than the limit
    Unreadable,     // the file cannot be opened or read
};

// Reads the XML document of the file into the handler. The document may be in UTF-8 (or
// another encoding built on ASCII that its declaration names), UTF-16 or UTF-32, told by its
// first bytes; a declaration naming an encoding its bytes are not in makes it not well-formed.
// White space before the XML declaration is passed over. A document whose elements nest deeper than
// maxDepth levels is refused, counted as a lenient tag scan counts them: tags inside comments and
// CDATA sections do not count, while markup the scan cannot place counts a level too many rather
// than one too few. On any result but Done the handler holds a partial reading, which the caller
// discards.
XmlReadResult readXmlDocument(const QString& path, XmlContentHandler& handler, int maxDepth);
