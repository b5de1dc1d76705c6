#include "cargabal/gravacao/ListaLinhas.h"

#include <QHash>
#include <algorithm>

#include "cargabal/registro/Windows1252.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace cargabal {

namespace {

// Letter case folded byte by byte in Windows-1252: A-Z, the accented capitals À-Þ (but ×), Š, Œ, Ž, Ÿ.
struct TabelaDobra {
  unsigned char b[256];
  constexpr TabelaDobra() : b() {
    for (int c = 0; c < 256; ++c) b[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) b[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) b[c] = static_cast<unsigned char>(c + 32);
    b[0x8A] = 0x9A;
    b[0x8C] = 0x9C;
    b[0x8E] = 0x9E;
    b[0x9F] = 0xFF;
  }
};
constexpr TabelaDobra kDobra;

void dobrar(const char* origem, qsizetype tamanho, char* destino) {
  auto* saida = reinterpret_cast<unsigned char*>(destino);
  const auto* entrada = reinterpret_cast<const unsigned char*>(origem);
  qsizetype k = 0;
#if defined(__SSE2__) || defined(_M_X64)
  // Sixteen ASCII bytes at a time: A-Z get 0x20 added; a block with any other byte goes by the table.
  const __m128i antesDoA = _mm_set1_epi8('A' - 1), depoisDoZ = _mm_set1_epi8('Z' + 1);
  const __m128i diferenca = _mm_set1_epi8(0x20);
  for (; k + 16 <= tamanho; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entrada + k));
    if (_mm_movemask_epi8(v) != 0) {
      for (int j = 0; j < 16; ++j) saida[k + j] = kDobra.b[entrada[k + j]];
      continue;
    }
    const __m128i maiuscula = _mm_and_si128(_mm_cmpgt_epi8(v, antesDoA), _mm_cmpgt_epi8(depoisDoZ, v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(saida + k),
                     _mm_add_epi8(v, _mm_and_si128(maiuscula, diferenca)));
  }
#endif
  for (; k < tamanho; ++k) saida[k] = kDobra.b[entrada[k]];
}

bool igualDobrando(QByteArrayView bytes, const QByteArray& dobrada) {
  if (bytes.size() != dobrada.size()) return false;
  const auto* a = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* b = reinterpret_cast<const unsigned char*>(dobrada.constData());
  for (qsizetype k = 0; k < dobrada.size(); ++k)
    if (kDobra.b[a[k]] != b[k]) return false;
  return true;
}

}  // namespace

void ListaLinhas::preverLinhas(int linhas) {
  if (linhas <= 0) return;
  m_inicios.reserve(static_cast<size_t>(linhas));
  m_prevista = 64;
  while (m_prevista < 2 * (static_cast<size_t>(linhas) + 1)) m_prevista *= 2;  // the load limit of `inserir`
}

void ListaLinhas::acrescentarBytes(const QString& linha) {
  const qsizetype antes = m_bytes.size();
  m_bytes.resize(antes + linha.size() + 2);
  char* fim = CodificarWindows1252(linha, m_bytes.data() + antes);
  fim[0] = '\r';
  fim[1] = '\n';
}

void ListaLinhas::adicionar(const QString& linha) {
  m_inicios.push_back(m_bytes.size());
  acrescentarBytes(linha);
}

QByteArrayView ListaLinhas::bytesDaLinha(size_t indice) const {
  const qsizetype inicio = m_inicios[indice];
  const qsizetype fim = indice + 1 < m_inicios.size() ? m_inicios[indice + 1] : m_bytes.size();
  return QByteArrayView(m_bytes).sliced(inicio, fim - inicio - 2);
}

// Lines are compared as the file holds them: Windows-1252 bytes with their letter case folded. Two
// lines that differ only in characters the code page cannot hold (both written "?") count as equal,
// so a file never holds two lines that read the same.
bool ListaLinhas::adicionarSemRepetir(const QString& linha) {
  m_dobrada.resize(linha.size());
  CodificarWindows1252(linha, m_dobrada.data());
  dobrar(m_dobrada.constData(), m_dobrada.size(), m_dobrada.data());
  const auto hash =
      static_cast<uint32_t>(qHashBits(m_dobrada.constData(), static_cast<size_t>(m_dobrada.size())));
  if (!m_tabela.empty()) {
    const size_t mascara = m_tabela.size() - 1;
    for (size_t p = hash & mascara; m_tabela[p].indiceMais1 != 0; p = (p + 1) & mascara)
      if (m_tabela[p].hash == hash && igualDobrando(bytesDaLinha(m_tabela[p].indiceMais1 - 1), m_dobrada))
        return false;
  }
  inserir(hash, tamanho());
  adicionar(linha);
  return true;
}

void ListaLinhas::inserir(uint32_t hash, int indice) {
  if ((m_naTabela + 1) * 2 > m_tabela.size()) {
    std::vector<Entrada> antigas(std::max<size_t>(m_prevista, m_tabela.size() * 2), Entrada{0, 0});
    antigas.swap(m_tabela);
    m_naTabela = 0;
    for (const Entrada& e : antigas)
      if (e.indiceMais1 != 0) inserir(e.hash, static_cast<int>(e.indiceMais1 - 1));
  }
  const size_t mascara = m_tabela.size() - 1;
  size_t p = hash & mascara;
  while (m_tabela[p].indiceMais1 != 0) p = (p + 1) & mascara;
  m_tabela[p] = {hash, static_cast<uint32_t>(indice) + 1};
  ++m_naTabela;
}

std::vector<QString> ListaLinhas::linhas() const {
  std::vector<QString> resultado;
  resultado.reserve(m_inicios.size());
  for (size_t i = 0; i < m_inicios.size(); ++i) resultado.push_back(DecodificarWindows1252(bytesDaLinha(i)));
  return resultado;
}

}  // namespace cargabal
