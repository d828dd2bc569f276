#pragma once

#include "KyTextFormatImpl.h"
#include "kymodelbase_export.h"

#include <QPointer>
#include <QTextDocument>

// A text format record bound to a rich-text document: font, letter spacing,
// horizontal padding and outline live in the document, everything else in
// the stored fields. The document is not owned; a deleted document leaves
// the record answering from its stored fields.
class KYMODELBASE_EXPORT KyDocumentTextFormatImpl : public KyTextFormatImpl
{
public:
    KyDocumentTextFormatImpl();
    KyDocumentTextFormatImpl(QTextDocument *document, const KyTextFormatImpl &fields);
    KyDocumentTextFormatImpl(const KyDocumentTextFormatImpl &other);
    ~KyDocumentTextFormatImpl() override;

    KyTextFormatImpl *clone() const override;
    KyTextFormatImpl *detachedFromDocument() override;
    void attachToDocument() override;
    void setDocument(QTextDocument *document) override;
    QFont font() const override;
    KyDistance letterSpacing() const override;
    KyDistance indentMargin() const override;
    bool setIndentMargin(const KyDistance &margin) override;
    bool setOutlineConfig(const KyOutlineConfig &outline) override;
    bool setFont(const QFont &font) override;
    bool setLetterSpacing(const KyDistance &spacing) override;
    KyOutlineConfig outlineConfig() const override;

private:
    QPointer<QTextDocument> m_document;
};
