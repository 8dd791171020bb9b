#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace data {

class DataSet;

enum class FieldType {
    String,    // VARCHAR
    FixedChar, // CHAR
    SmallInt,
    Integer,
    Float,     // FLOAT and DOUBLE PRECISION
    DateTime,  // DATE of dialect 1 (date and time), TIMESTAMP
    Blob,      // BLOB SUB_TYPE 0: bytes
    Memo,      // BLOB SUB_TYPE 1: text
};

enum class Alignment { Left, Right, Center };

QString fieldTypeName(FieldType type);

// One column of a dataset. A field reads and writes the value of its column in
// the dataset's current record; a field that belongs to no dataset keeps a
// value of its own.
//
// Values are QVariants of one type per field type: QString for text and memo,
// int for the integer types, double for Float, QDateTime (without a time zone)
// for DateTime, QByteArray for Blob. A null value is an invalid QVariant.
//
// Text: text() is the edit text (what an edit control shows while editing),
// displayText() the display text; both come from getText(), which derived
// field classes override. setText() parses an edit text. All texts use the
// program's fixed German formats.
class Field {
public:
    using Handler = std::function<void(Field&)>;

    Field(const QString& fieldName, FieldType type, int size = 0);
    virtual ~Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // Creates a field of the class that fits the type.
    static std::unique_ptr<Field> create(const QString& fieldName, FieldType type, int size = 0);

    // Identity
    const QString& fieldName() const { return m_fieldName; }
    FieldType dataType() const { return m_type; }
    // Size in characters for text fields, 0 for the others.
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    DataSet* dataSet() const { return m_dataSet; }
    // Position in the dataset's field list, -1 while the field belongs to none.
    int index() const { return m_index; }
    bool isBlob() const { return m_type == FieldType::Blob || m_type == FieldType::Memo; }
    bool isText() const { return m_type == FieldType::String || m_type == FieldType::FixedChar; }
    bool isNumeric() const;

    // Presentation
    // Label, width and visibility tell the grids of the dataset when they change.
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_fieldName : m_displayLabel; }
    void setDisplayLabel(const QString& label);
    // The name used in messages: the display label, else the field name.
    QString displayName() const { return displayLabel(); }
    // In characters.
    int displayWidth() const;
    void setDisplayWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // A yes/no value (1 and 0), shown as a check box in grids.
    bool isBoolean() const { return m_boolean; }
    void setBoolean(bool boolean) { m_boolean = boolean; }
    Alignment alignment() const;
    void setAlignment(Alignment alignment) { m_alignment = alignment; m_alignmentSet = true; }

    // Rules checked when the record is posted
    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // A value range applies once a minimum or a maximum other than 0 is set.
    bool hasRange() const { return m_minValue != 0.0 || m_maxValue != 0.0; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    void setMinValue(double value) { m_minValue = value; }
    void setMaxValue(double value) { m_maxValue = value; }
    // Raises the range error when the value lies outside the range.
    void checkRange() const;
    // Raises "%g ist kein gültiger Wert für das Feld '%s'. Der zulässige
    // Bereich ist %g bis %g" for this field.
    [[noreturn]] void raiseRangeError(double value, double minValue, double maxValue) const;

    // OnValidate runs before a new value is stored (value() shows the new
    // value meanwhile; an exception rejects it), OnChange after it was stored.
    Handler onChange;
    Handler onValidate;

    // Reading
    bool isNull() const { return !value().isValid(); }
    QVariant value() const;
    QVariant asVariant() const { return value(); }
    virtual QString asString() const;
    int asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // The value of the current record before it entered editing.
    QVariant oldValue() const;

    // Writing (only while the dataset edits or inserts)
    virtual void setAsString(const QString& value);
    virtual void setAsInteger(int value);
    virtual void setAsFloat(double value);
    virtual void setAsDateTime(const QDateTime& value);
    virtual void setAsBytes(const QByteArray& value);
    virtual void setAsVariant(const QVariant& value);
    void setValue(const QVariant& value) { setAsVariant(value); }
    void clear() { storeValue(QVariant()); }

    // Texts
    QString text() const { return getText(false); }
    QString displayText() const { return getText(true); }
    virtual void setText(const QString& text);
    virtual QString getText(bool displayText) const;

    // Asks the controls bound to this field to take the focus.
    void focusControl();

    // Converts a value of any type to this field's value type; raises the
    // German conversion error when it does not fit.
    virtual QVariant convert(const QVariant& value) const;

protected:
    // Runs OnValidate, stores the value in the current record and runs
    // OnChange. The value must already have the field's value type.
    void storeValue(const QVariant& value);

    [[noreturn]] void raiseConversionError(const QString& text, const char* what) const;

private:
    friend class DataSet;
    void layoutChanged();

    QString m_fieldName;
    FieldType m_type;
    int m_size = 0;
    DataSet* m_dataSet = nullptr;
    int m_index = -1;

    QString m_displayLabel;
    int m_displayWidth = -1;
    bool m_visible = true;
    bool m_boolean = false;
    Alignment m_alignment = Alignment::Left;
    bool m_alignmentSet = false;
    bool m_required = false;
    bool m_readOnly = false;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;

    QVariant m_ownValue;            // while the field belongs to no dataset
    const QVariant* m_validating = nullptr; // the new value while OnValidate runs
};

// VARCHAR and CHAR. An empty text is stored as null, so a cleared edit
// leaves a required field empty. Longer texts are cut to the field's size.
class StringField : public Field {
public:
    StringField(const QString& fieldName, int size, bool fixed = false);
    void setAsString(const QString& value) override;
    QVariant convert(const QVariant& value) const override;
};

// SMALLINT and INTEGER.
class IntegerField : public Field {
public:
    IntegerField(const QString& fieldName, FieldType type = FieldType::Integer);
    QVariant convert(const QVariant& value) const override;
    QString getText(bool displayText) const override;
    void setText(const QString& text) override;
};

// FLOAT and DOUBLE PRECISION. A currency field shows "1.234,56 €" and edits
// with two decimals; every numeric write goes through setAsFloat().
class FloatField : public Field {
public:
    explicit FloatField(const QString& fieldName);
    bool isCurrency() const { return m_currency; }
    void setCurrency(bool currency) { m_currency = currency; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }

    QVariant convert(const QVariant& value) const override;
    // The value with up to `precision` digits ("12,34021"), also for currency fields.
    QString asString() const override;
    QString getText(bool displayText) const override;
    void setText(const QString& text) override;
    void setAsString(const QString& value) override;
    void setAsInteger(int value) override;
    void setAsFloat(double value) override;
    void setAsVariant(const QVariant& value) override;

private:
    bool m_currency = false;
    int m_precision = 15;
};

// DATE (with a time of day in dialect 1) and TIMESTAMP.
class DateTimeField : public Field {
public:
    explicit DateTimeField(const QString& fieldName);
    QVariant convert(const QVariant& value) const override;
    QString getText(bool displayText) const override;
};

// BLOB SUB_TYPE 0 (bytes, pictures) and SUB_TYPE 1 (memo text).
class BlobField : public Field {
public:
    BlobField(const QString& fieldName, FieldType type = FieldType::Blob);
    QVariant convert(const QVariant& value) const override;
    QString getText(bool displayText) const override;
    QString asString() const override;
};

} // namespace data
