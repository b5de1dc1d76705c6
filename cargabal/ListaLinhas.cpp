#include "cargabal/ListaLinhas.h"

#include <algorithm>

#include "cargabal/Windows1252.h"

namespace cargabal {

namespace {

// Hash of the case-folded line, folded character by character instead of building the folded copy.
size_t hashDobrado(QStringView linha) {
  size_t hash = 14695981039346656037ULL;  // FNV-1a
  for (QChar c : linha) {
    char16_t u = c.unicode();
    if (u < 0x80) {
      if (u >= u'A' && u <= u'Z') u += 32;
    } else if (!c.isSurrogate()) {
      u = c.toCaseFolded().unicode();
    }
    hash = (hash ^ u) * 1099511628211ULL;
  }
  return hash;
}

}  // namespace

void ListaLinhas::adicionar(const QString& linha) {
  const qsizetype inicio = m_conteudo.size();
  const qsizetype necessario = inicio + linha.size() + 2;
  if (necessario > m_conteudo.capacity())
    m_conteudo.reserve(std::max<qsizetype>(necessario, m_conteudo.capacity() * 2));
  m_conteudo.resize(necessario);
  char* fim = CodificarWindows1252(linha, m_conteudo.data() + inicio);
  fim[0] = '\r';
  fim[1] = '\n';
  m_inicios.push_back(inicio);
}

QString ListaLinhas::linha(int indice) const {
  const qsizetype inicio = m_inicios[static_cast<size_t>(indice)];
  const qsizetype fim = static_cast<size_t>(indice + 1) < m_inicios.size()
                            ? m_inicios[static_cast<size_t>(indice + 1)]
                            : m_conteudo.size();
  return DecodificarWindows1252(QByteArrayView(m_conteudo).sliced(inicio, fim - inicio - 2));
}

bool ListaLinhas::adicionarSemRepetir(const QString& linha) {
  const size_t hash = hashDobrado(linha);
  // Lines are compared as the file holds them, so that two lines that would look the same in the file
  // (a character the code page cannot hold is written "?") are never both kept under an equal hash.
  for (int indice : m_dobradas.procurar(hash)) {
    QByteArray candidata;
    CodificarWindows1252(linha, candidata);
    if (this->linha(indice).toCaseFolded() == DecodificarWindows1252(candidata).toCaseFolded()) return false;
  }
  m_dobradas.inserir(hash, tamanho());
  adicionar(linha);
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
