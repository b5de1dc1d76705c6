#include "cargabal/ListaLinhas.h"

#include <QHash>
#include <algorithm>

#include "cargabal/Windows1252.h"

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

void dobrar(const char* origem, qsizetype tamanho, QByteArray& destino) {
  destino.resize(tamanho);
  auto* saida = reinterpret_cast<unsigned char*>(destino.data());
  const auto* entrada = reinterpret_cast<const unsigned char*>(origem);
  for (qsizetype k = 0; k < tamanho; ++k) saida[k] = kDobra.b[entrada[k]];
}

}  // namespace

void ListaLinhas::acrescentarBytes(const QString& linha) {
  const qsizetype inicio = m_conteudo.size();
  const qsizetype necessario = inicio + linha.size() + 2;
  if (necessario > m_conteudo.capacity())
    m_conteudo.reserve(std::max<qsizetype>(necessario, m_conteudo.capacity() * 2));
  m_conteudo.resize(necessario);
  char* fim = CodificarWindows1252(linha, m_conteudo.data() + inicio);
  fim[0] = '\r';
  fim[1] = '\n';
}

void ListaLinhas::adicionar(const QString& linha) {
  m_inicios.push_back(m_conteudo.size());
  acrescentarBytes(linha);
}

QByteArrayView ListaLinhas::bytesDaLinha(int indice) const {
  const qsizetype inicio = m_inicios[static_cast<size_t>(indice)];
  const qsizetype fim = static_cast<size_t>(indice + 1) < m_inicios.size()
                            ? m_inicios[static_cast<size_t>(indice + 1)]
                            : m_conteudo.size();
  return QByteArrayView(m_conteudo).sliced(inicio, fim - inicio - 2);
}

QString ListaLinhas::linha(int indice) const {
  return DecodificarWindows1252(bytesDaLinha(indice));
}

// Lines are compared as the file holds them: Windows-1252 bytes with their letter case folded. Two
// lines that differ only in characters the code page cannot hold (both written "?") count as equal,
// so a file never holds two lines that read the same.
bool ListaLinhas::adicionarSemRepetir(const QString& linha) {
  const qsizetype inicio = m_conteudo.size();
  acrescentarBytes(linha);
  const int existentes = tamanho();
  m_inicios.push_back(inicio);  // so that the last line before it keeps its end
  dobrar(m_conteudo.constData() + inicio, linha.size(), m_dobrada);
  const size_t hash = qHashBits(m_dobrada.constData(), static_cast<size_t>(m_dobrada.size()));
  for (int indice : m_dobradas.procurar(hash)) {
    const QByteArrayView existente = bytesDaLinha(indice);
    if (existente.size() != m_dobrada.size()) continue;
    dobrar(existente.data(), existente.size(), m_comparacao);
    if (m_comparacao == m_dobrada) {
      m_inicios.pop_back();
      m_conteudo.resize(inicio);
      return false;
    }
  }
  m_dobradas.inserir(hash, existentes);
  return true;
}

void ListaLinhas::inserirNoInicio(ListaLinhas&& inicio) {
  if (inicio.vazia()) return;
  const qsizetype deslocamento = inicio.m_conteudo.size();
  const int linhasAntes = inicio.tamanho();
  for (qsizetype& p : m_inicios) p += deslocamento;
  m_inicios.insert(m_inicios.begin(), inicio.m_inicios.begin(), inicio.m_inicios.end());
  m_conteudo.prepend(inicio.m_conteudo);
  TabelaHashes dobradas = std::move(inicio.m_dobradas);
  m_dobradas.paraCada([&](size_t hash, int indice) { dobradas.inserir(hash, indice + linhasAntes); });
  m_dobradas = std::move(dobradas);
}

std::vector<int> ListaLinhas::TabelaHashes::procurar(size_t hash) const {
  std::vector<int> indices;
  if (m_entradas.empty()) return indices;
  const size_t mascara = m_entradas.size() - 1;
  for (size_t p = hash & mascara; m_entradas[p].indice >= 0; p = (p + 1) & mascara)
    if (m_entradas[p].hash == hash) indices.push_back(m_entradas[p].indice);
  return indices;
}

void ListaLinhas::TabelaHashes::inserir(size_t hash, int indice) {
  if ((m_quantidade + 1) * 2 > m_entradas.size()) {
    std::vector<Entrada> antigas(std::max<size_t>(64, m_entradas.size() * 2));
    antigas.swap(m_entradas);
    m_quantidade = 0;
    for (const Entrada& e : antigas)
      if (e.indice >= 0) inserir(e.hash, e.indice);
  }
  const size_t mascara = m_entradas.size() - 1;
  size_t p = hash & mascara;
  while (m_entradas[p].indice >= 0) p = (p + 1) & mascara;
  m_entradas[p] = {hash, indice};
  ++m_quantidade;
}

std::vector<QString> ListaLinhas::linhas() const {
  std::vector<QString> resultado;
  resultado.reserve(m_inicios.size());
  for (int i = 0; i < tamanho(); ++i) resultado.push_back(linha(i));
  return resultado;
}

}  // namespace cargabal
