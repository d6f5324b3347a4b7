/*
 * Converts between Qt strings and Windows-1252 bytes through GDAL's CPLRecode, checking on the way
 * in that nothing is lost.
 */
#include "text_encoding.h"

#include <cpl_conv.h>
#include <cpl_string.h>

#include <memory>
#include <stdexcept>

namespace sample_data {

namespace {

QByteArray recode(const QByteArray& bytes, const char* from, const char* to)
{
    // CPLRecode allocates its result, so it is freed with CPLFree; the copy stops at the first
    // NUL.
    std::unique_ptr<char, decltype(&CPLFree)> out(CPLRecode(bytes.constData(), from, to), &CPLFree);
    return QByteArray(out.get());
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    // Recoding back to UTF-8 and comparing catches characters the code page lacks; the quiet
    // handler keeps GDAL from printing warnings meanwhile.
    const QByteArray encoded = recode(utf8, CPL_ENC_UTF8, "CP1252");
    const QByteArray back = recode(encoded, "CP1252", CPL_ENC_UTF8);
    CPLPopErrorHandler();
    if (back != utf8)
        throw std::runtime_error("text not representable in Windows-1252: " + utf8.toStdString());
    return encoded;
}

QString fromWindows1252(const QByteArray& bytes)
{
    return QString::fromUtf8(recode(bytes, "CP1252", CPL_ENC_UTF8));
}

} // namespace sample_data
