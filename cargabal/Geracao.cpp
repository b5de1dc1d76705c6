/*
 * Implements the state of one generation run. Each appended record gives up its finished line to
 * the list of its kind, then `registrar` keeps the record's truncation notes (and, with tracking
 * on, its fields) under the item's 1-based number and product code. The last line's string is kept
 * in `m_buffer`, and `registro()` hands it to the next record so its memory is reused. Progress
 * goes through an optional callback.
 */
#include "cargabal/Geracao.h"

namespace cargabal {

// `N` is read once here. `m_progresso` keeps a reference to the caller's callback, so that
// callback must outlive the run.
Geracao::Geracao(TVektoCargaBalItens& produtos, TVektoCargaBalModelo modelo, int versao,
                 const TVektoCargaBalProgresso& progresso, bool rastrearRegistros)
    : Produtos(produtos),
      Modelo(modelo),
      Versao(versao),
      N(produtos.Count()),
      m_progresso(progresso),
      m_rastrearRegistros(rastrearRegistros) {}

// Only kinds with a file name for the model are bound; the rest stay in memory. For example,
// Toledo binds only Produtos and Taras.
void Geracao::gravarNaPasta(const QString& pasta) {
  for (int k = 0; k < kQuantidadeTiposArquivo; ++k) {
    const QString nome = NomeArquivo(Modelo, static_cast<TipoArquivo>(k));
    if (!nome.isEmpty()) m_listas[static_cast<size_t>(k)].gravarEm(pasta + nome);
  }
}

void Geracao::registrar(TipoArquivo tipo, int indice, Registro& registro, const QString& linha) {
  // An untracked record with no notes leaves here, before the file name lookup and the product
  // read.
  if (registro.notas().empty() && !m_rastrearRegistros) return;
  const QString arquivo = NomeArquivo(Modelo, tipo);
  const int32_t codigo = Produtos.Items(indice).Codigo;
  // The note's value and written text are moved out of the record, so each record must be
  // registered only once.
  for (NotaCampo& nota : registro.notas())
    m_notas.push_back({indice + 1, codigo, tipo, arquivo, nomeCampo(nota.campo), std::move(nota.valor),
                       std::move(nota.gravado), nota.motivo});
  if (m_rastrearRegistros)
    m_registros.push_back({tipo, arquivo, indice + 1, linha, std::move(registro.campos())});
}

// The cache is keyed by the literal's address, not its text. `operator[]` inserts a null QString
// the first time an address is seen, and that null value marks the entry as not yet filled.
const QString& Geracao::nomeCampo(const char* campo) {
  QString& nome = m_nomesCampos[campo];
  if (nome.isNull()) nome = QString::fromUtf8(campo);
  return nome;
}

void Geracao::adicionar(ListaLinhas& destino, TipoArquivo tipo, int indice, Registro&& registro) {
  // The line is taken before `registrar`, so the tracked record stores the same text the list
  // encodes.
  QString linha = registro.tomarLinha();
  registrar(tipo, indice, registro, linha);
  destino.adicionar(linha);
  m_buffer = std::move(linha);
}

bool Geracao::adicionarSemRepetir(ListaLinhas& destino, TipoArquivo tipo, int indice, Registro&& registro) {
  QString linha = registro.tomarLinha();
  const bool adicionada = destino.adicionarSemRepetir(linha);
  // Only an added line leaves notes or a trace. A rejected duplicate leaves neither, but its
  // string still goes to the buffer.
  if (adicionada) registrar(tipo, indice, registro, linha);
  m_buffer = std::move(linha);
  return adicionada;
}

void Geracao::adicionar(TipoArquivo tipo, int indice, Registro&& registro) {
  adicionar(lista(tipo), tipo, indice, std::move(registro));
}

bool Geracao::adicionarSemRepetir(TipoArquivo tipo, int indice, Registro&& registro) {
  return adicionarSemRepetir(lista(tipo), tipo, indice, std::move(registro));
}

void Geracao::informar(const QString& mensagem, int32_t atual, int32_t total) {
  if (m_progresso) m_progresso(mensagem, atual, total);
}

void Geracao::informarProduto(int indice) {
  // With no callback, the item is not even looked up.
  if (!m_progresso) return;
  const TVektoCargaBalItem& item = Produtos.Items(indice);
  m_progresso(MensagemProduto(item.Codigo, item.Descricao), indice, N);
}

QString MensagemProduto(int32_t codigo, const QString& descricao) {
  // %6.6d: at least six digits after the sign.
  const int64_t valor = codigo;
  // The code is widened to 64 bits so that negating INT32_MIN cannot overflow. For example, -42
  // becomes 42, is padded to "000042", and then becomes "-000042".
  QString numero = QString::number(valor < 0 ? -valor : valor).rightJustified(6, u'0');
  if (valor < 0) numero.prepend(u'-');
  return QStringLiteral("Gerando produto ") + numero + u' ' + descricao;
}

}  // namespace cargabal
