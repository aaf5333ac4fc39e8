/*
 * Writes the manifest from top to bottom through a stream writer: metadata, the organization with
 * its single item, then the resource with its files. The parts refer to each other by identifier,
 * so the fixed names must agree wherever they occur. identifierFor is separate: manifest writes
 * the identifier it is given as it stands, so the caller cleans the name first.
 */
#include "core/scorm/ScormManifest.h"

#include <QXmlStreamWriter>

namespace scorm {

QByteArray manifest(const ManifestContent &content)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("manifest"));
    xml.writeAttribute(QStringLiteral("identifier"), content.identifier);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // The prefixes are written as ordinary attributes and names, so they must be declared here for
    // adlcp:masteryscore, adlcp:scormtype and xsi:schemaLocation to be valid further down.
    xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"));
    xml.writeAttribute(QStringLiteral("xmlns:adlcp"), QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"));
    xml.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // Pairs of a namespace and its schema file, all parted by spaces: the space ending each of the
    // first two literals keeps a file name from running into the next namespace.
    xml.writeAttribute(QStringLiteral("xsi:schemaLocation"),
                       QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                                      "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                                      "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd"));

    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("organizations"));
    // Must equal the identifier of the organization opened just below.
    xml.writeAttribute(QStringLiteral("default"), QStringLiteral("organisation"));
    xml.writeStartElement(QStringLiteral("organization"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("organisation"));
    xml.writeTextElement(QStringLiteral("title"), content.title);
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("exercice"));
    // Points at the resource by its identifier; if the two differ, the item has nothing to launch.
    xml.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("ressource"));
    xml.writeAttribute(QStringLiteral("isvisible"), QStringLiteral("true"));
    xml.writeTextElement(QStringLiteral("title"), content.title);
    xml.writeTextElement(QStringLiteral("adlcp:masteryscore"), QString::number(content.masteryScore));
    xml.writeEndElement(); // item
    xml.writeEndElement(); // organization
    xml.writeEndElement(); // organizations

    xml.writeStartElement(QStringLiteral("resources"));
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("ressource"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    // A "sco" is a resource that talks to the platform while it runs, which reporting a score
    // requires; a plain "asset" does not.
    xml.writeAttribute(QStringLiteral("adlcp:scormtype"), QStringLiteral("sco"));
    xml.writeAttribute(QStringLiteral("href"), content.launchFile);
    for (const QString &file : content.files) {
        // An empty element needs no writeEndElement, yet still takes the attributes written right
        // after it.
        xml.writeEmptyElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("href"), file);
    }
    xml.writeEndElement(); // resource
    xml.writeEndElement(); // resources

    // Also closes the manifest element, the only one still open.
    xml.writeEndDocument();
    return bytes;
}

QString identifierFor(const QString &name)
{
    // The prefix starts with a letter, so a name starting with a digit, a dot or a hyphen still
    // gives an identifier XML accepts.
    QString id = QStringLiteral("tavrona-lexima-");
    for (const QChar c : name) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                             || c == u'-' || c == u'_' || c == u'.';
        // Accented letters and spaces are replaced too: "Été 1" adds "_t__1" to the prefix.
        id += allowed ? c : u'_';
    }
    return id;
}

} // namespace scorm
