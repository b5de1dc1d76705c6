/*
 * Converts between UTF-16 code units and Windows-1252 bytes, one byte per code unit in either
 * direction. Units below 0x80 and from 0xA0 to 0xFF keep their value. Units in the 0x80 to 0x9F
 * byte range come from kFaixa80, and the five undefined bytes pass through as C1 controls. The
 * representability test and the encoder share a fast path that handles four ASCII units per step,
 * and the encoder adds an eight-unit SSE2 path. The encoder writes kSubstituto for any unit with
 * no byte. The decoder reads kFaixa80 the other way round, which lets the notes show a field as
 * the file will read it.
 */
#include "cargabal/registro/Windows1252.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace cargabal {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The five positions where kFaixa80 holds 0.
bool byteIndefinido(char16_t u) {
  return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
}

}  // namespace

char ByteWindows1252(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  // Windows passes the five undefined bytes through as the C1 controls of the same value.
  if (byteIndefinido(u)) return static_cast<char>(u);
  // Every table entry is below 0x2200, so a larger unit skips the scan and has no byte.
  if (u < 0x2200) {
    for (int i = 0; i < 32; ++i)
      if (kFaixa80[i] == u && u != 0) return static_cast<char>(0x80 + i);
  }
  return 0;
}

bool RepresentavelWindows1252(char16_t u) {
  // NUL encodes to byte 0, the same value that means "no byte", so it is singled out here.
  return u == 0 || ByteWindows1252(u) != 0;
}

namespace {

// Loads lean on plain ASCII: four code units at a time are tested, and copied, in one step.
constexpr uint64_t kForaDoAscii = 0xFF80FF80FF80FF80ULL;

uint64_t quatroUnidades(const char16_t* p) {
  uint64_t v;
  // memcpy reads four units at any alignment without breaking aliasing rules.
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

bool RepresentavelWindows1252(QStringView texto) {
  const char16_t* p = texto.utf16();
  const char16_t* fim = p + texto.size();
  while (p < fim) {
    // Masking each 16-bit lane with 0xFF80 leaves zero only when all four units are below 0x80.
    if (fim - p >= 4 && (quatroUnidades(p) & kForaDoAscii) == 0) {
      p += 4;
      continue;
    }
    if (*p >= 0x80 && !RepresentavelWindows1252(*p)) return false;
    ++p;
  }
  return true;
}

void CodificarWindows1252(QStringView texto, QByteArray& destino) {
  const qsizetype inicio = destino.size();
  // One byte per code unit, so the exact size is known before writing.
  destino.resize(inicio + texto.size());
  CodificarWindows1252(texto, destino.data() + inicio);
}

char* CodificarWindows1252(QStringView texto, char* saida) {
  const char16_t* p = texto.utf16();
  const char16_t* fim = p + texto.size();
#if defined(__SSE2__) || defined(_M_X64)
  // Eight ASCII code units narrowed to eight bytes in one step.
  const __m128i foraDoAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
  while (fim - p >= 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The mask is 0xFFFF only when all eight lanes are below 0x80. Otherwise the first block
    // holding a non-ASCII unit ends this loop, and the scalar loop goes on from there.
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, foraDoAscii), _mm_setzero_si128())) != 0xFFFF)
      break;
    // Saturating narrowing is exact here because every unit is below 0x80; only the low eight
    // bytes are stored.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(saida), _mm_packus_epi16(v, v));
    p += 8;
    saida += 8;
  }
#endif
  while (p < fim) {
    if (fim - p >= 4 && (quatroUnidades(p) & kForaDoAscii) == 0) {
      saida[0] = static_cast<char>(p[0]);
      saida[1] = static_cast<char>(p[1]);
      saida[2] = static_cast<char>(p[2]);
      saida[3] = static_cast<char>(p[3]);
      p += 4;
      saida += 4;
      continue;
    }
    const char16_t u = *p++;
    // NUL takes this path and becomes byte 0, so it never turns into kSubstituto.
    if (u < 0x80) {
      *saida++ = static_cast<char>(u);
    } else {
      const char b = ByteWindows1252(u);
      *saida++ = b != 0 ? b : kSubstituto;
    }
  }
  return saida;
}

QString DecodificarWindows1252(QByteArrayView bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* saida = texto.data();
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *saida++ = QChar((u >= 0x80 && u < 0xA0 && kFaixa80[u - 0x80] != 0) ? kFaixa80[u - 0x80] : char16_t(u));
  }
  return texto;
}

}  // namespace cargabal
